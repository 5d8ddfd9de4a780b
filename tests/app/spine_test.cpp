// Sessions through the title screen, the start prompt and the main menu.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/session.hpp"

namespace quelvandor {
namespace {

using testing::Session;

// Plays scripted sessions against a model of the screen and checks what is left on it. Most tests
// queue keys first and then call run(), which returns with the program waiting at a prompt once
// the queue is used up, so the final rows, colours, cursor, frame pixels and year-start rule can
// be compared. Rows and columns count from 1, and a row's text is compared without trailing
// blanks. Two tests skip run() and call the menu's choice mapping or the restart directly.
const std::string start_prompt = "Press enter for standard start date (Sahagun) or 1 for choices";

TEST(TitleScreen, TextsPositionsAndColours) {
    Session s;
    s.run();
    EXPECT_EQ(s.row(10), std::string(30, ' ') + "THE QUELVANDOR");
    EXPECT_EQ(s.colour_at(10, 31), Colour::red);
    EXPECT_EQ(s.row(15), std::string(19, ' ') + "The calendar of the Aztecs of Mexico");
    EXPECT_EQ(s.colour_at(15, 20), Colour::green);
    EXPECT_EQ(s.row(19), std::string(7, ' ') + start_prompt);
    EXPECT_EQ(s.colour_at(19, 8), Colour::brown);
    // The prompt's trailing blank stands, with no question mark after it.
    EXPECT_EQ(s.screen().cursor_row(), 19);
    // The prompt is 62 characters from column 8, so it ends in column 69, its blank is column 70
    // and the cursor waits in column 71. row() cannot show that blank, so the cursor is what
    // proves it.
    EXPECT_EQ(s.screen().cursor_column(), 8 + static_cast<int>(start_prompt.size()) + 1);
    EXPECT_TRUE(s.keys.cursor_shown());
    for (int r : {1, 9, 11, 14, 16, 18, 20, 25}) EXPECT_EQ(s.row(r), "") << "row " << r;
    EXPECT_EQ(s.screen().layout(), Layout::cells_8x8);
}

TEST(TitleScreen, TwoRedFramesAroundTheTitle) {
    Session s;
    s.run();
    const ScreenModel& screen = s.screen();
    struct Box {
        int x1, y1, x2, y2;
    };
    // The outer frame stands 5 pixels outside the inner one at the sides and 2 pixels above and
    // below. Both corners of each box are inclusive.
    for (const Box b : {Box{220, 60, 375, 90}, Box{215, 58, 380, 92}}) {
        for (int x = b.x1; x <= b.x2; ++x) {
            EXPECT_EQ(screen.pixel_visible(x, b.y1), Colour::red) << x << ',' << b.y1;
            EXPECT_EQ(screen.pixel_visible(x, b.y2), Colour::red) << x << ',' << b.y2;
        }
        for (int y = b.y1; y <= b.y2; ++y) {
            EXPECT_EQ(screen.pixel_visible(b.x1, y), Colour::red) << b.x1 << ',' << y;
            EXPECT_EQ(screen.pixel_visible(b.x2, y), Colour::red) << b.x2 << ',' << y;
        }
    }
    EXPECT_FALSE(screen.pixel_drawn(221, 61));  // between the frames and the title
    // This pixel lies in row 10, column 38, within the title's own text, where neither frame may
    // leave anything.
    EXPECT_FALSE(screen.pixel_drawn(300, 75));
    EXPECT_FALSE(screen.pixel_drawn(214, 58));
}

TEST(StartPrompt, OtherAnswersRepeatThePromptOneRowLower) {
    Session s;
    // These are all valid numbers, but neither an empty line nor 1, so the prompt returns without
    // an error message.
    s.keys.type_lines({"2", "-1", "0.5"});
    s.run();
    // Only the first prompt is indented to column 8. The repeats start in column 1, which is why
    // they are compared as whole rows.
    EXPECT_EQ(s.text_at(19, 8), start_prompt + " 2");
    EXPECT_EQ(s.row(20), start_prompt + " -1");
    EXPECT_EQ(s.row(21), start_prompt + " 0.5");
    EXPECT_EQ(s.row(22), start_prompt);
    EXPECT_EQ(s.screen().cursor_row(), 22);
    EXPECT_EQ(s.app.rule, Rule::standard());
}

TEST(StartPrompt, RepeatedAnswersScrollTheScreenWithItsFrames) {
    Session s;
    // Seven answers need eight prompts, two more than rows 19 to 24 can hold.
    for (int i = 0; i < 7; ++i) s.keys.type_line("9");
    s.run();
    // Prompts on rows 19..24, then two scrolls: everything has moved up two rows.
    EXPECT_EQ(s.row(8), std::string(30, ' ') + "THE QUELVANDOR");
    EXPECT_EQ(s.row(13), std::string(19, ' ') + "The calendar of the Aztecs of Mexico");
    EXPECT_EQ(s.text_at(17, 8), start_prompt + " 9");
    for (int r = 18; r <= 23; ++r) EXPECT_EQ(s.row(r), start_prompt + " 9") << "row " << r;
    EXPECT_EQ(s.row(24), start_prompt);
    // A text row is 8 pixels high, so two scrolls lift the frames by 16: the inner top edge goes
    // from y 60 to y 44.
    EXPECT_EQ(s.screen().pixel_visible(220, 60 - 16), Colour::red);
    EXPECT_EQ(s.screen().pixel_visible(380, 92 - 16), Colour::red);
    EXPECT_FALSE(s.screen().pixel_drawn(380, 92));
}

TEST(StartPrompt, RedoFromStartForLinesThatAreNotANumber) {
    Session s;
    // "1 for" begins with a valid choice, yet the whole line is refused rather than read as 1.
    // Each refusal uses two rows, so the third prompt lands on row 23.
    s.keys.type_lines({"yes", "1 for"});
    s.run();
    EXPECT_EQ(s.text_at(19, 8), start_prompt + " yes");
    EXPECT_EQ(s.row(20), "Redo from start");
    EXPECT_EQ(s.row(21), start_prompt + " 1 for");
    EXPECT_EQ(s.row(22), "Redo from start");
    EXPECT_EQ(s.row(23), start_prompt);
}

const char* const menu_rows[] = {
    "options:", "", "1. calendar", "2. day analysis", "3. numbers, signs, and weeks",
    "4. hours of the day and night", "", "choice?",
};

// Fits only a freshly drawn menu, since row 8 must hold the prompt with no answer after it. Column
// 1 must be brown even on the empty rows 2 and 7.
void expect_menu(const Session& s) {
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(s.row(r), menu_rows[r - 1]) << "row " << r;
        EXPECT_EQ(s.colour_at(r, 1), Colour::brown) << "row " << r;
    }
}

TEST(MainMenu, EnterAtTheStartPromptShowsTheMenu) {
    Session s;
    s.keys.type_line("");
    s.run();
    expect_menu(s);
    EXPECT_EQ(s.screen().cursor_row(), 8);
    EXPECT_EQ(s.screen().cursor_column(), 9);
    for (int r = 9; r <= 24; ++r) EXPECT_EQ(s.row(r), "") << "row " << r;
    EXPECT_EQ(s.row(25), "new year's day: Feb 2 (Sahagun)");
    // y 60 is the top edge of the title's inner frame, so a clear line here shows that the menu
    // wiped the graphics as well as the text.
    for (int x = 0; x < pixel_width; ++x) ASSERT_FALSE(s.screen().pixel_drawn(x, 60));
    EXPECT_EQ(s.app.rule, Rule::standard());
}

TEST(MainMenu, Row25NamesTheYearStartRuleInForce) {
    struct Case {
        std::vector<std::string_view> lines;  // from the start prompt to the menu
        std::string shown;
    };
    const Case cases[] = {
        {{""}, "new year's day: Feb 2 (Sahagun)"},
        {{"1", "0"}, "new year's day: Feb 2 (Sahagun)"},
        {{"1", "1"}, "new year's day: Mar 1 (Duran)"},
        {{"1", "2"}, "new year's day: Feb 12 (Vaillant)"},
        {{"1", "3", "3", "15"}, "new year's day: Mar 15 (custom)"},
        {{"1", "3", "1", "1"}, "new year's day: Jan 1 (custom)"},
        {{"1", "3", "12", "31"}, "new year's day: Dec 31 (custom)"},
        {{"1", "3", "6", "30"}, "new year's day: June 30 (custom)"},
        // A custom day that is a named rule's new year's day is that rule.
        {{"1", "3", "3", "1"}, "new year's day: Mar 1 (Duran)"},
        // Caso's count has no new year's day of its own.
        {{"1", "4"}, "correlation: Caso (no fixed new year's day)"},
    };
    for (const Case& c : cases) {
        Session s;
        for (const std::string_view line : c.lines) s.keys.type_line(line);
        s.run();
        SCOPED_TRACE(c.shown);
        expect_menu(s);
        EXPECT_EQ(s.row(25), c.shown);
        EXPECT_EQ(s.colour_at(25, 1), Colour::brown);
        EXPECT_EQ(s.screen().cursor_row(), 8);
    }
    // After a restart the standard rule is in force again.
    Session s;
    // 1 and 1 pick Duran, 2 opens the day analysis and the rest is its date. The "r" below is a
    // single key without Enter, and the empty line then answers the start prompt again.
    s.keys.type_lines({"1", "1", "2", "2000", "1", "1"});
    s.keys.type("r");
    s.keys.type_line("");
    s.run();
    EXPECT_EQ(s.row(25), "new year's day: Feb 2 (Sahagun)");
}

TEST(MainMenu, ChoicesOutOfRangeRedrawTheMenu) {
    // 4.2 and -0.1 would round to the valid choices 4 and 0, so the range must be tested on the
    // typed number before rounding. The 20-digit number must be refused too, though it fits no
    // 64-bit integer.
    for (const char* choice : {"4.2", "-0.1", "5", "-1", "99999999999999999999"}) {
        Session s;
        s.keys.type_lines({"", choice});
        s.run();
        SCOPED_TRACE(choice);
        expect_menu(s);
        EXPECT_EQ(s.row(9), "");
    }
}

TEST(MainMenu, RedoFromStartForLettersAndForANumberFollowedByLetters) {
    Session s;
    // Unlike a number out of range, text that is not a number leaves the menu standing and asks
    // again below it, two rows further down each time: 8, 10, 12.
    s.keys.type_lines({"", "menu", "2b"});
    s.run();
    EXPECT_EQ(s.row(8), "choice? menu");
    EXPECT_EQ(s.row(9), "Redo from start");
    EXPECT_EQ(s.row(10), "choice? 2b");
    EXPECT_EQ(s.row(11), "Redo from start");
    EXPECT_EQ(s.row(12), "choice?");
}

TEST(MainMenu, NearestWholeChoiceWithHalvesToEven) {
    struct Case {
        double choice;
        Place place;
    };
    // 2.5 is the case that tells halves-to-even from halves-up: it must give 2, not 3. 0.5 cannot
    // tell them apart, because 0 and 1 lead to the same place, and 1.5 and 3.5 go up under both.
    const Case cases[] = {
        {0, Place::month_entry},     {0.4, Place::month_entry},    {0.5, Place::month_entry},
        {1, Place::month_entry},     {1.5, Place::date_entry},  {2, Place::date_entry},
        {2.5, Place::date_entry}, {2.6, Place::week_browser},  {3, Place::week_browser},
        {3.5, Place::hours},        {4, Place::hours},           {4.2, Place::main_menu},
        {-0.1, Place::main_menu},   {-0.5, Place::main_menu},    {4.0001, Place::main_menu},
    };
    for (const Case& c : cases) EXPECT_EQ(menu_choice_place(c.choice), c.place) << c.choice;
}

TEST(Restart, ClearsTheScreenAndSetsTheStandardRuleBack) {
    Session s;
    s.app.rule = Rule::named(RuleId::duran);
    s.app.date = GregorianDate{1997, 3, 1};
    // The answer must be queued before the call, because restart_program itself reads the start
    // prompt before it returns the next place.
    s.keys.type_line("");
    EXPECT_EQ(restart_program(s.app), Place::main_menu);
    EXPECT_EQ(s.app.rule, Rule::standard());
    // A restart resets the rule but keeps the date.
    EXPECT_EQ(s.app.date, (GregorianDate{1997, 3, 1}));
    for (int r = 1; r <= 25; ++r) {
        // Row 19 still holds the prompt, as the menu has not been drawn yet: restart_program only
        // names it as the next place. The title rows 10 and 15 must be empty.
        if (r == 19) continue;
        EXPECT_EQ(s.row(r), "") << "row " << r;
    }
    EXPECT_EQ(s.row(19), std::string(7, ' ') + start_prompt);
    EXPECT_FALSE(s.screen().pixel_drawn(220, 60));
}

TEST(Spine, ALongSessionDoesNotGrowTheStack) {
    // Each round trip hands control back to the loop; a recursive hand-over would overflow
    // the stack long before this.
    Session s;
    s.keys.type_line("");
    // 9 is out of range, so each line makes one full trip through the menu and back.
    for (int i = 0; i < 200000; ++i) s.keys.type_line("9");
    s.run();
    expect_menu(s);
    // An empty queue proves that the session went through all the lines and did not stop early on
    // a menu that looks the same.
    EXPECT_EQ(s.keys.keys_left(), 0u);
}

}  // namespace
}  // namespace quelvandor
