// The catalogue the page hands the library: the browser has no message catalogues on disk, so
// the texts of a language come in as the page's own JSON of them (msgid, with its context
// joined by "\004", to its text; a plural's forms as a list) and the library's gettext calls
// look them up here.
#pragma once

#include <string_view>

namespace quelvandor {

// Makes `language` the one looked up, its texts read from `catalogue_json`; an empty JSON
// object, or "en", leaves every text its own English.
void use_catalogue(std::string_view language, std::string_view catalogue_json);

}  // namespace quelvandor
