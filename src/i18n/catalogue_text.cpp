// The catalogue's texts without their accents, made once each.
#include <unordered_map>

#include "i18n/cp437.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

namespace {

bool texts_in_ascii = false;

bool is_ascii(const char* text) noexcept {
    for (; *text != '\0'; ++text) {
        if (static_cast<unsigned char>(*text) >= 0x80) return false;
    }
    return true;
}

}  // namespace

bool catalogue_texts_in_ascii() noexcept { return texts_in_ascii; }

void give_catalogue_texts_in_ascii(bool ascii) noexcept { texts_in_ascii = ascii; }

const char* in_catalogue_characters(const char* utf8) {
    if (!texts_in_ascii || is_ascii(utf8)) return utf8;
    // A catalogue's texts stay where gettext mapped them, and the English ones are literals: a
    // text's address names it for the life of the program. The map's nodes never move.
    static std::unordered_map<const char*, std::string> stripped;
    auto found = stripped.find(utf8);
    if (found == stripped.end()) found = stripped.emplace(utf8, ascii_from_utf8(utf8)).first;
    return found->second.c_str();
}

}  // namespace quelvandor
