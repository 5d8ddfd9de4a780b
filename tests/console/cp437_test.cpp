// The code page 437 glyphs against the C library's own IBM437 table, and their plain ASCII
// stand-ins against what the glyphs are.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <set>
#include <string>

#include "i18n/cp437.hpp"
#include "i18n/glyphs.hpp"

namespace quelvandor {
namespace {

// A code of 128..255 as the C library converts it from IBM437, or 0 where it cannot.
char32_t iconv_glyph(std::uint8_t code) {
    const iconv_t to_unicode = iconv_open("UTF-32LE", "IBM437");
    if (to_unicode == reinterpret_cast<iconv_t>(-1)) return 0;
    char in[1] = {static_cast<char>(code)};
    unsigned char out[4] = {};
    char* in_at = in;
    char* out_at = reinterpret_cast<char*>(out);
    std::size_t in_left = 1, out_left = 4;
    const std::size_t done = iconv(to_unicode, &in_at, &in_left, &out_at, &out_left);
    iconv_close(to_unicode);
    if (done == static_cast<std::size_t>(-1)) return 0;
    return char32_t{out[0]} | char32_t{out[1]} << 8 | char32_t{out[2]} << 16 |
           char32_t{out[3]} << 24;
}

TEST(CodePage437, TheHighHalfIsIbm437) {
    ASSERT_EQ(iconv_glyph(0x80), U'Ç') << "no IBM437 converter in the C library";
    for (int code = 128; code < 256; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        char32_t expected = iconv_glyph(c);
        if (code == 255) expected = U' ';  // the no-break space shows as a blank
        EXPECT_EQ(cp437_to_unicode(c), expected) << code;
    }
}

TEST(CodePage437, PrintableAsciiIsItselfAndTheLowCodesArePictures) {
    for (int code = 32; code < 127; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        EXPECT_EQ(cp437_to_unicode(c), char32_t(code)) << code;
        EXPECT_EQ(cp437_to_ascii(c), char(code)) << code;
    }
    // The pictures the screens write, and the house of 127.
    EXPECT_EQ(cp437_to_unicode(15), U'☼');
    EXPECT_EQ(cp437_to_unicode(18), U'↕');
    EXPECT_EQ(cp437_to_unicode(21), U'§');
    EXPECT_EQ(cp437_to_unicode(127), U'⌂');
    EXPECT_EQ(cp437_to_unicode(0), U' ');
    // Each low code has a picture of its own, never a control character.
    std::set<char32_t> pictures;
    for (int code = 1; code < 32; ++code) {
        const char32_t glyph = cp437_to_unicode(static_cast<std::uint8_t>(code));
        EXPECT_GE(glyph, 0xA0u) << code;
        EXPECT_TRUE(pictures.insert(glyph).second) << code << " shares its picture";
    }
}

// What a box-drawing or block glyph looks like in ASCII: its lines or its fill.
char ascii_shape(char32_t glyph) {
    switch (glyph) {
        case U'│': case U'║': return '|';
        case U'─': return '-';
        case U'═': return '=';
        default: break;
    }
    if (glyph >= 0x2500 && glyph <= 0x257F) return '+';  // corners, tees and crossings
    if (glyph >= 0x2580 && glyph <= 0x259F) return '#';  // blocks and shades
    return 0;
}

TEST(CodePage437, EveryAsciiStandInIsPrintableAndDrawsTheShape) {
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        const char ascii = cp437_to_ascii(c);
        EXPECT_TRUE(ascii >= ' ' && ascii <= '~') << code;
        if (const char shape = ascii_shape(cp437_to_unicode(c))) {
            EXPECT_EQ(ascii, shape) << code;
        }
    }
}

TEST(CodePage437, TheCeremonyMarkersStayApartInAscii) {
    const std::uint8_t markers[] = {15, 21, 157, 18, 42};
    std::set<char> stand_ins;
    for (const std::uint8_t code : markers) {
        EXPECT_TRUE(stand_ins.insert(cp437_to_ascii(code)).second) << int(code);
        EXPECT_NE(cp437_to_ascii(code), ' ') << int(code);
    }
}

// A character as UTF-8, converted by the C library from UTF-32.
std::string iconv_utf8(char32_t c) {
    const iconv_t to_utf8 = iconv_open("UTF-8", "UTF-32LE");
    unsigned char in[4] = {static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 8),
                           static_cast<unsigned char>(c >> 16),
                           static_cast<unsigned char>(c >> 24)};
    char out[8] = {};
    char* in_at = reinterpret_cast<char*>(in);
    char* out_at = out;
    std::size_t in_left = 4, out_left = sizeof out;
    iconv(to_utf8, &in_at, &in_left, &out_at, &out_left);
    iconv_close(to_utf8);
    return std::string(out, sizeof out - out_left);
}

TEST(CodePage437, EveryGlyphOfTheHighHalfComesBackFromItsUtf8) {
    for (int code = 128; code < 255; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        EXPECT_EQ(cells_of(iconv_utf8(cp437_to_unicode(c))), std::string(1, char(c))) << code;
    }
    EXPECT_EQ(cells_of("¿Qué día? Año, señor, ¡pingüino!"),
              "\xA8Qu\x82 d\xA1" "a? A\xA4o, se\xA4or, \xADping\x81ino!");
}

TEST(CodePage437, LettersWithoutACellStandUnaccentedAndTheRestAsQuestionMarks) {
    // Capitals with an accent have no cell of their own in code page 437.
    EXPECT_EQ(cells_of("ÁÍÓÚ Ñ É"), "AIOU \xA5 \x90");
    EXPECT_EQ(cells_of("ÀÂÃÈÊËÌÎÏÒÔÕÙÛÝãõý"), "AAAEEEIIIOOOUUYaoy");
    // One cell for each character that no cell shows, and for each byte that is not UTF-8.
    EXPECT_EQ(cells_of("a€b"), "a?b");
    EXPECT_EQ(cells_of("a\xFF" "b\xC3"), "a?b?");
    EXPECT_EQ(cells_of("\xE2\x82x"), "??x");
    EXPECT_EQ(cells_of(""), "");
}

TEST(CodePage437, AsciiTextDropsTheAccentsAndKeepsItsLines) {
    EXPECT_EQ(ascii_from_utf8("análisis del día\nseñor de la trecena\t¿año?"),
              "analisis del dia\nsenor de la trecena\tano?");
    EXPECT_EQ(ascii_from_utf8("ÁGUILA, zopilote, caña, lagartija"), "AGUILA, zopilote, cana, lagartija");
    for (const char c : ascii_from_utf8("áéíóúüñÁÉÍÓÚÜÑ¿¡ºª")) {
        EXPECT_TRUE(c >= ' ' && c <= '~') << int(c);
    }
}

// Latin-1 has every letter of the catalogue, the opening marks too: one byte each, the number
// of the character; what it lacks stands as in ASCII.
TEST(CodePage437, Latin1TextKeepsTheLettersInTheirOwnBytes) {
    EXPECT_EQ(latin1_from_utf8("análisis del día\n¿año? ¡Ñ!"),
              "an\xe1lisis del d\xed" "a\n\xbf" "a\xf1o? \xa1\xd1!");
    EXPECT_EQ(latin1_from_utf8("ÁÉÍÓÚÜáéíóúü"), "\xc1\xc9\xcd\xd3\xda\xdc\xe1\xe9\xed\xf3\xfa\xfc");
    // Beyond Latin-1: the stand-ins; a C1 control and a byte that is not UTF-8: '?'.
    EXPECT_EQ(latin1_from_utf8("α ─ € \xc2\x9b \xff"), "a - ? ? ?");
    EXPECT_EQ(text_for("¿año?", Glyphs::latin1), "\xbf" "a\xf1o?");
    EXPECT_EQ(text_for("¿año?", Glyphs::ascii), "ano?");
    EXPECT_EQ(text_for("¿año?", Glyphs::utf8), "¿año?");
}

// Each cell's glyph on each display: itself in UTF-8; in Latin-1 itself where Latin-1 has it
// and else its ASCII stand-in; in ASCII the stand-in, a blank for the opening marks.
TEST(CodePage437, EveryCellHasAGlyphOnEveryDisplay) {
    for (int code = 0; code < 256; ++code) {
        const auto cell = static_cast<std::uint8_t>(code);
        const char32_t unicode = cp437_to_unicode(cell);
        const char32_t ascii = static_cast<char32_t>(cp437_to_ascii(cell));
        EXPECT_EQ(glyph_of_cell(cell, Glyphs::utf8), unicode) << code;
        EXPECT_EQ(glyph_of_cell(cell, Glyphs::latin1), unicode < 0x100 ? unicode : ascii) << code;
        EXPECT_EQ(glyph_of_cell(cell, Glyphs::ascii), dropped_in_ascii(cell) ? U' ' : ascii)
            << code;
    }
    EXPECT_TRUE(dropped_in_ascii(168) && dropped_in_ascii(173) && !dropped_in_ascii('?'));
}

TEST(CodePage437, TheLocalesCharacterSetNamesTheGlyphs) {
    EXPECT_EQ(glyphs_of_codeset("UTF-8"), Glyphs::utf8);
    EXPECT_EQ(glyphs_of_codeset("ISO-8859-1"), Glyphs::latin1);
    for (const char* codeset : {"ANSI_X3.4-1968", "ISO-8859-15", "KOI8-R", ""}) {
        EXPECT_EQ(glyphs_of_codeset(codeset), Glyphs::ascii) << codeset;
    }
}

}  // namespace
}  // namespace quelvandor
