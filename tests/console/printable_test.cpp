// Outside text shown back: printable characters only, whatever bytes came in, and the
// catalogue's accents as UTF-8 or without them.
#include <gtest/gtest.h>

#include <string>

#include "console/printable.hpp"

namespace quelvandor {
namespace {

TEST(Printable, AsciiShowsEachOtherByteAsAQuestionMark) {
    EXPECT_EQ(printable_ascii("bad\x1b[2Jdate\n", 40), "bad?[2Jdate?");
    EXPECT_EQ(printable_ascii("d\xC3\xAD" "a", 40), "d??a");
    EXPECT_EQ(quoted_printable("abcdef", 3), "'abc...'");
}

TEST(Printable, MessagesKeepTheLettersOfTheCatalogueAndNothingElse) {
    struct Case {
        std::string text;
        std::string utf8;
        std::string ascii;
    };
    const Case cases[] = {
        {"señor del día, ¿quiso decir?", "señor del día, ¿quiso decir?",
         "senor del dia, ?quiso decir?"},
        {"esc \x1b[2J, bell \a, delete \x7f", "esc ?[2J, bell ?, delete ?",
         "esc ?[2J, bell ?, delete ?"},
        // A C1 control written as UTF-8 (CSI) and bytes that are not UTF-8 at all.
        {"csi \xC2\x9B" "2J, \xFF\xFE", "csi ?2J, ??", "csi ?2J, ??"},
        {"Ágata €", "Agata ?", "Agata ?"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printable_text(c.text, 200, Glyphs::utf8), c.utf8) << c.text;
        EXPECT_EQ(printable_text(c.text, 200, Glyphs::ascii), c.ascii) << c.text;
    }
}

TEST(Printable, MessagesAreCutAfterTheirCharactersNotTheirBytes) {
    EXPECT_EQ(printable_text("día día", 3, Glyphs::utf8), "día...");
    EXPECT_EQ(printable_text("día", 3, Glyphs::utf8), "día");
}

}  // namespace
}  // namespace quelvandor
