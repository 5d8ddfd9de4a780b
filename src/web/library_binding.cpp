// The page's calls, bound for JavaScript; web/js/library.mjs wraps them.
#include <emscripten/bind.h>

#include <string>

#include "web/page_calls.hpp"
#include "web/web_catalogue.hpp"

namespace {

// The catalogue's texts of a language, for every text the library gives from now on.
void language(const std::string& code, const std::string& catalogue_json) {
    quelvandor::use_catalogue(code, catalogue_json);
}

}  // namespace

EMSCRIPTEN_BINDINGS(quelvandor) {
    using namespace quelvandor::page;
    emscripten::function("day", &day);
    emscripten::function("step", &step);
    emscripten::function("month", &month);
    emscripten::function("compare", &compare);
    emscripten::function("find", &find);
    emscripten::function("rules", &rules);
    emscripten::function("language", &::language);
}
