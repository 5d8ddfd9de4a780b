// Outside text shown back: every character and every short byte string against the C
// library's own UTF-8 decoder, the marks that are never shown, and the cut after so many
// characters.
#include "i18n/printable.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <locale.h>

#include <string>
#include <string_view>
#include <utility>

#include "support/fault_collector.hpp"

namespace quelvandor {
namespace {

std::string utf8_of(char32_t c) {
    std::string text;
    const auto add = [&text](unsigned value) { text += static_cast<char>(value); };
    if (c < 0x80) {
        add(static_cast<unsigned>(c));
    } else if (c < 0x800) {
        add(0xC0 | static_cast<unsigned>(c >> 6));
        add(0x80 | static_cast<unsigned>(c & 0x3F));
    } else if (c < 0x10000) {
        add(0xE0 | static_cast<unsigned>(c >> 12));
        add(0x80 | static_cast<unsigned>((c >> 6) & 0x3F));
        add(0x80 | static_cast<unsigned>(c & 0x3F));
    } else {
        add(0xF0 | static_cast<unsigned>(c >> 18));
        add(0x80 | static_cast<unsigned>((c >> 12) & 0x3F));
        add(0x80 | static_cast<unsigned>((c >> 6) & 0x3F));
        add(0x80 | static_cast<unsigned>(c & 0x3F));
    }
    return text;
}

// The C library in a UTF-8 locale of this thread alone, decoding a text character by character.
class LibraryDecoder {
public:
    LibraryDecoder() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {
        if (locale_ != nullptr) previous_ = uselocale(locale_);
    }
    ~LibraryDecoder() {
        if (locale_ == nullptr) return;
        uselocale(previous_);
        freelocale(locale_);
    }
    LibraryDecoder(const LibraryDecoder&) = delete;
    LibraryDecoder& operator=(const LibraryDecoder&) = delete;

    bool available() const { return locale_ != nullptr; }

    // The character at the start of the bytes and its length, or a length of 0 when they do
    // not begin with one.
    std::pair<char32_t, std::size_t> first_character(std::string_view bytes) const {
        std::mbstate_t state{};
        wchar_t c = 0;
        const std::size_t length = std::mbrtowc(&c, bytes.data(), bytes.size(), &state);
        if (length == 0) return {0, 1};  // the NUL character
        if (length > bytes.size()) return {0, 0};
        // glibc reads on past U+10FFFF, where RFC 3629 and Unicode end.
        if (static_cast<char32_t>(c) > 0x10FFFF) return {0, 0};
        return {static_cast<char32_t>(c), length};
    }

private:
    locale_t locale_;
    locale_t previous_ = nullptr;
};

// The characters beyond ASCII never shown: the C1 controls and the marks that hide or reorder
// text, by the Unicode tables.
bool never_shown(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0xFEFF || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069);
}

TEST(Printable, EveryCharacterIsShownAsItselfOrAsOneMark) {
    testing::FaultCollector faults;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;  // no character: see the byte strings below
        const std::string bytes = utf8_of(c);
        const bool ascii_printable = c >= 0x20 && c <= 0x7E;
        const bool shown = ascii_printable || (c >= 0x80 && !never_shown(c));
        faults.check(printable_text(bytes, 10, ShownCharacters::utf8) == (shown ? bytes : "?"),
                     "in UTF-8, U+", std::hex, static_cast<unsigned>(c));
        faults.check(printable_text(bytes, 10, ShownCharacters::ascii) ==
                         (ascii_printable ? bytes : "?"),
                     "in ASCII, U+", std::hex, static_cast<unsigned>(c));
    }
    EXPECT_EQ(faults.count(), 0) << "first fault: " << faults.first();
}

// Every string of one or two bytes, and of three or four after each lead byte, shown as the C
// library decodes it: each character that may be shown as itself, the others and each byte
// that begins none as '?'.
TEST(Printable, MalformedBytesAreShownAsMarksAsTheCLibraryDecodes) {
    const LibraryDecoder library;
    if (!library.available()) GTEST_SKIP() << "no C.UTF-8 locale";
    const auto expected = [&library](std::string_view bytes) {
        std::string shown;
        while (!bytes.empty()) {
            const auto [c, length] = library.first_character(bytes);
            if (length == 0) {
                shown += '?';
                bytes.remove_prefix(1);
                continue;
            }
            const bool kept = (c >= 0x20 && c <= 0x7E) || (c >= 0x80 && !never_shown(c));
            shown += kept ? std::string(bytes.substr(0, length)) : "?";
            bytes.remove_prefix(length);
        }
        return shown;
    };
    testing::FaultCollector faults;
    const auto check = [&](const std::string& bytes) {
        std::string hex;
        for (const char byte : bytes) hex += std::to_string(static_cast<unsigned char>(byte)) + " ";
        faults.check(printable_text(bytes, 10, ShownCharacters::utf8) == expected(bytes),
                     "bytes ", hex);
    };
    for (unsigned a = 0; a < 256; ++a) {
        check(std::string(1, static_cast<char>(a)));
        for (unsigned b = 0; b < 256; ++b) check({static_cast<char>(a), static_cast<char>(b)});
    }
    for (unsigned lead = 0xE0; lead <= 0xF4; ++lead) {
        for (unsigned second = 0; second < 256; ++second) {
            std::string bytes{static_cast<char>(lead), static_cast<char>(second), '\x80'};
            if (lead >= 0xF0) bytes += '\xBF';
            check(bytes);
        }
    }
    EXPECT_EQ(faults.count(), 0) << "first fault: " << faults.first();
}

TEST(Printable, IsCutAfterSoManyCharactersNotBytes) {
    struct Case {
        std::string text;
        std::size_t max;
        std::string in_utf8, in_ascii;
    };
    const Case cases[] = {
        {"abcdef", 4, "abcd...", "abcd..."},
        {"abcd", 4, "abcd", "abcd"},
        {"ééééé", 3, "ééé...", "???..."},
        {"€€", 2, "€€", "??"},
        {"a\x1b[1mb", 10, "a?[1mb", "a?[1mb"},
        {"x\xff\xfey", 10, "x??y", "x??y"},
        {"", 5, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printable_text(c.text, c.max, ShownCharacters::utf8), c.in_utf8) << c.text;
        EXPECT_EQ(printable_text(c.text, c.max, ShownCharacters::ascii), c.in_ascii) << c.text;
    }
    EXPECT_EQ(quoted_printable("café", 40), "'café'");
    EXPECT_EQ(printable_ascii("café", 40), "caf?");
}

}  // namespace
}  // namespace quelvandor
