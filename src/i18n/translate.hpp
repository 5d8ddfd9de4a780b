// The program's words in the user's language: _() looks a text up in the message catalogue
// (C_() with a context that tells apart two uses of one English word),
// N_() only marks one for the catalogue where it is data (a name table), to be looked up where
// it is shown. Looking up is no I/O: the catalogue is opened once, at start-up, and without
// one every text is its own English.
#pragma once

#include <libintl.h>

#include "i18n/marked.hpp"

#include <string>
#include <string_view>

namespace quelvandor {

inline constexpr const char* text_domain = "quelvandor";

// Whether the catalogue's texts come without their accents (and without ¿ and ¡), for an
// output whose locale has only ASCII, or as UTF-8, which the catalogue is bound to. The
// program's own table strips them: the C library's transliteration needs an LC_CTYPE that
// knows the letters, and under LC_CTYPE=C turns each into '?'.
bool catalogue_texts_in_ascii() noexcept;
void give_catalogue_texts_in_ascii(bool ascii) noexcept;

// A text of the catalogue (UTF-8) in the characters it is given in now.
const char* in_catalogue_characters(const char* utf8);

// The text in the catalogue's language, as UTF-8 (or ASCII, as above); the English text itself
// without one.
inline const char* translated(const char* english) {
    return in_catalogue_characters(::dgettext(text_domain, english));
}

// The text of a context, for a word that one language says in two ways: `key` is the context
// and the text joined by the catalogue's separator, as C_() builds it.
inline const char* translated_in(const char* key, const char* english) {
    const char* found = ::dgettext(text_domain, key);
    return in_catalogue_characters(found == key ? english : found);
}

// A name table's text in the catalogue's language: the tables hold views of whole literals,
// which end with their NUL. The empty text stays empty, as "" names the catalogue's header.
inline std::string_view translated_name(std::string_view table_text) {
    return table_text.empty() ? table_text : std::string_view(translated(table_text.data()));
}

// The singular or the plural form the language gives `count`.
inline const char* translated_plural(const char* singular, const char* plural,
                                     unsigned long count) {
    return in_catalogue_characters(::dngettext(text_domain, singular, plural, count));
}

}  // namespace quelvandor

#define _(english) ::quelvandor::translated(english)
#define C_(context, english) ::quelvandor::translated_in(context "\004" english, english)
