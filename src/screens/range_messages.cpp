// The range messages.
#include "screens/range_messages.hpp"

#include <string_view>

#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

void warn(Console& console, bool line_break_first, std::string_view message) {
    if (line_break_first) console.write_line();
    console.set_color(Colour::yellow, Colour::black);
    console.write_text(message);
    console.set_color(Colour::brown, Colour::black);
}

}  // namespace

void warn_too_early(Console& console, bool line_break_first) {
    warn(console, line_break_first, cells_of(_("This software is not valid for dates before January 1940")));
}

void warn_too_late(Console& console, bool line_break_first) {
    warn(console, line_break_first, cells_of(_("This software is not valid for dates beyond December 2099")));
}

}  // namespace quelvandor
