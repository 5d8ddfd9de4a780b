// The day analysis under Caso's correlation, chosen in the year-start dialogue: the report of a
// day of its vague year, and the stepping from Tititl through the Nemontemi into Izcalli with
// no uncounted day on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/name_tables.hpp"
#include "support/chrono_caso.hpp"
#include "support/placed_row.hpp"
#include "support/session.hpp"
#include "support/stepping_keys.hpp"

namespace quelvandor {
namespace {

using testing::row_of;
using testing::Session;

const std::string nemontemi_row = "the Nemontemi - the five useless days";

// The choices, Caso's correlation, menu choice 2 and a typed date, then `keys` in the day
// analysis.
void show_caso_day(Session& s, int year, int month, int day, std::string_view keys = "") {
    s.keys.type_lines({"1", "4", "2", std::to_string(year), std::to_string(month),
                       std::to_string(day)});
    s.keys.type(keys);
    s.run();
}

TEST(CasoDayReport, ChristmasEve2026RowByRow) {
    Session s;
    show_caso_day(s, 2026, 12, 24);
    const std::vector<std::string> expected = {
        "date:  Dec 24  2026",
        row_of({{2, "matlactlihuance"}, {23, "cozcaquahtli"}}),
        row_of({{2, "11"}, {23, "vulture #16"}}),
        "day 3 in the month of Uei Tocoztli",
        "honoring Cinteotl & Chicomecoatl",
        "",
        "day ruler - Itzpapalotl",
        "",
        "week of 1 miquiztli",
        "week ruler - Tecciztecatl",
        "",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.row(int(i) + 1), expected[i]) << "row " << i + 1;
    }
    EXPECT_EQ(s.row(25), "options: eXit to dos, Restart, Menu, Previous day, Next day, mOnth");
    // The same day under the standard rule is another day of the count.
    Session standard;
    standard.keys.type_lines({"", "2", "2026", "12", "24"});
    standard.run();
    EXPECT_NE(standard.row(2), s.row(2));
}

// From the last day of Tititl, N runs through the five Nemontemi to 1 Izcalli, each a day of
// the count one further on, and P runs back the same way.
TEST(CasoDayStepping, FromTititlAcrossTheNemontemiIntoIzcalli) {
    struct Shown {
        std::string date;
        std::string month_row;
    };
    const Shown days[] = {
        {"Sept 27  2026", "day 20 in the month of Tititl"},
        {"Sept 28  2026", nemontemi_row},
        {"Sept 29  2026", nemontemi_row},
        {"Sept 30  2026", nemontemi_row},
        {"Oct  1  2026", nemontemi_row},
        {"Oct  2  2026", nemontemi_row},
        {"Oct  3  2026", "day 1 in the month of Izcalli"},
    };
    for (int steps = 0; steps < 7; ++steps) {
        const Shown& shown = days[steps];
        for (const bool back : {false, true}) {
            Session s;
            if (back) {
                show_caso_day(s, 2026, 10, 3, std::string(static_cast<std::size_t>(6 - steps), 'p'));
            } else {
                show_caso_day(s, 2026, 9, 27, std::string(static_cast<std::size_t>(steps), 'n'));
            }
            const std::string name = shown.date + (back ? " stepping back" : " stepping on");
            EXPECT_EQ(s.row(1), "date:  " + shown.date) << name;
            EXPECT_NE(s.row(2), "leap year day - uncounted") << name;
            EXPECT_EQ(s.row(4), shown.month_row) << name;
            // The count from an oracle of its own.
            const test_dates::CasoChronoPlace place = test_dates::caso_chrono_place(2026, 9, 27 + steps);
            const std::string digits = std::to_string(place.number);
            EXPECT_EQ(s.text(3, 4 - static_cast<int>(digits.size()), static_cast<int>(digits.size())),
                      digits)
                << name;
            const int ruler_row = shown.month_row == nemontemi_row ? 6 : 7;
            EXPECT_EQ(s.row(ruler_row - 1), "") << name;
            EXPECT_EQ(s.row(ruler_row).substr(0, 12), "day ruler - ") << name;
        }
    }
}

// Left and Page Up, Right and Page Down step across the edge of the vague year as P and N do.
TEST(CasoDayStepping, ArrowAndPageKeysStepLikePAndN) {
    for (const testing::SteppingKey& c : testing::stepping_keys) {
        const int from = c.letter == 'n' ? 2 : 3;  // October 2026: the last Nemontemi, 1 Izcalli
        Session by_key;
        by_key.keys.type_lines({"1", "4", "2", "2026", "10", std::to_string(from)});
        by_key.keys.press(c.key);
        by_key.run();
        Session by_letter;
        show_caso_day(by_letter, 2026, 10, from, std::string(1, c.letter));
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(by_key.row(r), by_letter.row(r)) << c.letter << r;
        EXPECT_EQ(by_key.row(4), c.letter == 'n' ? "day 1 in the month of Izcalli" : nemontemi_row);
    }
}

// Caso's count runs through a February 29 like any other day: stepping from February 28, 2024
// shows the 29th as a day of its twenty-day month, the count one further on.
TEST(CasoDayStepping, AFebruary29IsAnOrdinaryDay) {
    for (const int steps : {1, 2}) {
        Session s;
        show_caso_day(s, 2024, 2, 28, std::string(static_cast<std::size_t>(steps), 'n'));
        const int day = 28 + steps;
        const GregorianDate shown = day == 29 ? GregorianDate{2024, 2, 29} : GregorianDate{2024, 3, 1};
        EXPECT_EQ(s.app.date, shown) << steps;
        const test_dates::CasoChronoPlace place =
            test_dates::caso_chrono_place(shown.year, shown.month, shown.day);
        ASSERT_NE(place.month, 19);
        EXPECT_EQ(s.row(4), "day " + std::to_string(place.month_day) + " in the month of " +
                                std::string(NameTables::solar_month_names[SolarMonth{place.month}]))
            << steps;
        EXPECT_EQ(s.row(2).substr(22), std::string(NameTables::sign_names[DaySign{place.sign}]))
            << steps;
    }
}

}  // namespace
}  // namespace quelvandor
