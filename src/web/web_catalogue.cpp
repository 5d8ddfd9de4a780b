#include "web/web_catalogue.hpp"

#include <libintl.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quelvandor {
namespace {

// A text's forms: one, or a plural's singular and plural.
using Forms = std::vector<std::string>;
using Catalogue = std::map<std::string, Forms, std::less<>>;

// Every catalogue read stays for the life of the page: a text handed out is a pointer into it,
// and the library may keep one past a change of language.
std::map<std::string, Catalogue, std::less<>>& catalogues() {
    static std::map<std::string, Catalogue, std::less<>> read;
    return read;
}

const Catalogue* current = nullptr;

const Forms* forms_of(const char* key) {
    if (current == nullptr) return nullptr;
    const auto found = current->find(std::string_view(key));
    if (found == current->end() || found->second.empty() || found->second.front().empty()) {
        return nullptr;
    }
    return &found->second;
}

}  // namespace

void use_catalogue(std::string_view language, std::string_view catalogue_json) {
    auto& read = catalogues();
    auto known = read.find(language);
    if (known == read.end()) {
        Catalogue catalogue;
        const nlohmann::json texts = nlohmann::json::parse(catalogue_json);
        for (const auto& [key, value] : texts.items()) {
            Forms forms;
            if (value.is_array()) {
                for (const auto& form : value) forms.push_back(form.get<std::string>());
            } else {
                forms.push_back(value.get<std::string>());
            }
            catalogue.emplace(key, std::move(forms));
        }
        known = read.emplace(std::string(language), std::move(catalogue)).first;
    }
    current = &known->second;
}

}  // namespace quelvandor

// The C library's gettext has no catalogue to read in the browser: these take its place.
extern "C" {

char* dgettext(const char*, const char* key) {
    const auto* forms = quelvandor::forms_of(key);
    return const_cast<char*>(forms ? forms->front().c_str() : key);
}

// Spanish and English both have one form for 1 and another for every other count.
char* dngettext(const char*, const char* singular, const char* plural, unsigned long count) {
    const auto* forms = quelvandor::forms_of(singular);
    const bool one = count == 1;
    if (forms == nullptr || forms->size() < 2) return const_cast<char*>(one ? singular : plural);
    return const_cast<char*>((*forms)[one ? 0 : 1].c_str());
}

}  // extern "C"
