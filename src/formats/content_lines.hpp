// The lines an iCalendar file (RFC 5545) is made of: a TEXT value escaped, and a property
// folded into lines of at most 75 octets, each ended by CRLF.
#pragma once

#include <string>
#include <string_view>

namespace quelvandor {

// The text as a TEXT value: backslash, semicolon and comma behind a backslash, a line break
// as "\n".
std::string escaped_text(std::string_view text);

// Appends the property line ("NAME;PARAMETER=...:value") folded as calendar apps expect: a
// line of up to 72 octets as it is; a longer one broken after the last blank, ';' or ':' among
// its first 74 octets, or where there is none, before the last UTF-8 character that begins
// among them. Each further line starts with a blank, so none passes 75 octets.
void append_content_line(std::string& file, std::string_view line);

}  // namespace quelvandor
