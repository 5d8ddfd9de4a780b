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

// The text in the catalogue's language, as UTF-8; the English text itself without one.
inline const char* translated(const char* english) noexcept {
    return ::dgettext(text_domain, english);
}

// The text of a context, for a word that one language says in two ways: `key` is the context
// and the text joined by the catalogue's separator, as C_() builds it.
inline const char* translated_in(const char* key, const char* english) noexcept {
    const char* found = ::dgettext(text_domain, key);
    return found == key ? english : found;
}

// A name table's text in the catalogue's language: the tables hold views of whole literals,
// which end with their NUL. The empty text stays empty, as "" names the catalogue's header.
inline std::string_view translated_name(std::string_view table_text) noexcept {
    return table_text.empty() ? table_text : std::string_view(translated(table_text.data()));
}

// The singular or the plural form the language gives `count`.
inline const char* translated_plural(const char* singular, const char* plural,
                                     unsigned long count) noexcept {
    return ::dngettext(text_domain, singular, plural, count);
}

}  // namespace quelvandor

#define _(english) ::quelvandor::translated(english)
#define C_(context, english) ::quelvandor::translated_in(context "\004" english, english)
