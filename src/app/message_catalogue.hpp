// Start-up's choice of the message catalogue's folder, beside the program wherever it lies.
#pragma once

#include <string>
#include <string_view>

namespace quelvandor {

// The folder of catalogues for a program at `program`: share/locale beside its bin folder once
// installed, else the locale folder the build writes next to the program; empty for neither.
std::string catalogue_folder(std::string_view program);

// Takes the user's language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG and binds the
// program's catalogue, whose texts always come as UTF-8. Numbers and times keep the C locale:
// what is read and what is written for programs never depends on the language.
void open_message_catalogue();

// The characters the catalogue's texts come in: UTF-8, which an output in Latin-1 makes its
// own, or plain ASCII with each accent dropped, for output to a locale without either. The
// program strips them with its own table whatever the user's LC_CTYPE (the C library's
// transliteration gives '?' under LC_CTYPE=C); the C library's reasons for a failure stay UTF-8,
// and the message that quotes them strips them alike. The screens take UTF-8 whatever the
// terminal, and show it as it can.
void use_catalogue_characters(bool utf8);

}  // namespace quelvandor
