// Every text of the name tables, character for character, and the month abbreviations.
#include "calendar/name_tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace quelvandor {
namespace {

// The expected texts are written out here, so any change to a table, even of one letter, has to be
// made here on purpose as well.
TEST(NameTables, NameEveryDaySignWithItsMeaningAndRulers) {
    struct Row {
        std::string_view name, translation, day_ruler, week_ruler;
    };
    // The order of the rows is the data: no row carries its number, so one inserted or moved
    // shifts the expectations of those after it.
    const Row rows[] = {
        {"cipactli", "water-monster", "Tonacatecutli", "Tonacatecutli"},
        {"ehecatl", "wind", "Quetzalcoatl", "Chantico"},
        {"calli", "house", "Tepeyollotl", "Itzpapalotl"},
        {"quetzpalin", "lizard", "Huehuecoyotl", "Itzlacoliuhqui"},
        {"coatl", "snake", "Chalchihuitlicue", "Xiuhtecutli"},
        {"miquiztli", "death", "Tecciztecatl", "Tecciztecatl"},
        {"mazatl", "deer", "Tlaloc", "Tepeyollotl"},
        {"tochtli", "rabbit", "Mayauel", "Xiuhtecutli & Itzli"},
        {"atl", "water", "Xiuhtecutli", "Chalchiuhtotolin"},
        {"itzcuintli", "dog", "Mictlantecutli", "Xipe Totec"},
        {"ozmatli", "monkey", "Xochipilli", "Patecatl"},
        {"malinalli", "grass", "Patecatl", "Mayauel"},
        {"acatl", "reed", "Tezcatlipoca", "Chalchihuitlicue"},
        {"ocelotl", "jaguar", "Tlazolteotl", "Quetzalcoatl"},
        {"cuauhtli", "eagle", "Xipe Totec", "Xochiquetzal"},
        {"cozcaquahtli", "vulture", "Itzpapalotl", "Xolotl"},
        {"ollin", "movement", "Xolotl", "Tlazolteotl"},
        {"tecpatl", "flint knife", "Tezcatlipoca", "Mictlantecutli"},
        {"quiahuitl", "rain", "Chantico", "Tlaloc"},
        {"xochitl", "flower", "Xochiquetzal", "Huehuecoyotl"},
    };
    // Signs count from 1 and the array from 0, so sign 18 is compared with rows[17], "tecpatl".
    // The sign is in each message because the two rulers' texts repeat between rows and would not
    // identify the row.
    for (int sign = 1; sign <= 20; ++sign) {
        const Row& row = rows[sign - 1];
        const DaySign s{sign};
        EXPECT_EQ(NameTables::sign_names[s], row.name) << "sign " << sign;
        EXPECT_EQ(NameTables::sign_translations[s], row.translation) << "sign " << sign;
        EXPECT_EQ(NameTables::day_rulers[s], row.day_ruler) << "sign " << sign;
        EXPECT_EQ(NameTables::week_rulers[s], row.week_ruler) << "sign " << sign;
    }
}

TEST(NameTables, NameEveryNumber) {
    // The position gives the number. The last three are written as one word on "matlactli", ten:
    // 11 is "matlactlihuance".
    const std::string_view names[] = {"ce",
                                      "ome",
                                      "yei",
                                      "nahui",
                                      "macuilli",
                                      "chicuace",
                                      "chicome",
                                      "chicuei",
                                      "chicunahui",
                                      "matlactli",
                                      "matlactlihuance",
                                      "matlactlihuanome",
                                      "matlactlihuanyei"};
    // Gathers the greatest length over the table's own names, not the expected ones, for the width
    // check after the loop.
    std::size_t longest = 0;
    for (int number = 1; number <= 13; ++number) {
        const std::string_view name = NameTables::number_names[DayNumber{number}];
        EXPECT_EQ(name, names[number - 1]) << "number " << number;
        longest = std::max(longest, name.size());
    }
    // The longest are 12 and 13, "matlactlihuanome" and "matlactlihuanyei", with 16 letters each,
    // which leaves 5 of the 21 columns. These names are plain ASCII, so size() in bytes equals the
    // columns taken. The check is for equality, so a shorter longest name fails too.
    EXPECT_EQ(longest, 16u) << "the day report leaves 21 columns for a number name";
}

// Covers the nemontemi as row 19 besides the eighteen months of twenty days. That row has a name
// but an empty patron text, so code showing patrons has to expect an empty one.
TEST(NameTables, NameEveryTwentyDayMonthAndItsPatrons) {
    struct Row {
        std::string_view name, patrons;
    };
    // Two patrons of one month are a single text joined by "&", not two entries.
    const Row rows[] = {
        {"Atlcoualco", "Tlaloc & Chalchihuitlicue"},
        {"Tlacaxipeualitzli", "Xipe Totec"},
        {"Tocoztontli", "Tlaloc & Coatlicue"},
        {"Uei Tocoztli", "Cinteotl & Chicomecoatl"},
        {"Toxcatl", "Tezcatlipoca"},
        {"Etzalqualitzli", "The Tlalocs & Quetzalcoatl"},
        {"Tecuilhuitontli", "Uixtocihuatl"},
        {"Uei Tecuilhuitl", "Xilonen"},
        {"Tlaxochimaco", "Huitzilopochtli & Yacatecutli"},
        {"Xocotl Uetzi", "Xiuhtecutli"},
        {"Ochpanitzli", "Teteo Innan"},
        {"Teotl Eco", "The Arrival of the Gods"},
        {"Tepeilhuitl", "The Mountains"},
        {"Quecholli", "Mixcoatl"},
        {"Panquetzalitzli", "Huitzilopochtli & Yacatecutli"},
        {"Atemozli", "Tlaloc & Chalchihuitlicue"},
        {"Tititl", "Ilamatecutli (Tonantzin)"},
        {"Izcalli", "Xiuhtecutli"},
        {"Nemontemi", ""},
    };
    // Stops at 19 because SolarMonth{20} ends the program instead of failing a check.
    for (int month = 1; month <= 19; ++month) {
        const SolarMonth m{month};
        EXPECT_EQ(NameTables::solar_month_names[m], rows[month - 1].name) << "month " << month;
        EXPECT_EQ(NameTables::month_patrons[m], rows[month - 1].patrons) << "month " << month;
    }
}

// The texts are not unique: indices 3, 8 and 12 are all "the Cihuapipilti", and 5 and 9 are both
// "(unknown)". An index leads to a patron, but a patron does not lead back to one index.
TEST(NameTables, NameTheDeityOfEveryCeremonyIndex) {
    // Read along each line, four to a line: the second line starts at index 5 and the last holds
    // 13 and 14.
    const std::string_view patrons[] = {
        "Tonatiuh",    "Xochiquetzal",           "the Cihuapipilti", "Izquitecatl",
        "(unknown)",   "Quetzalcoatl",           "Tezcatlipoca",     "the Cihuapipilti",
        "(unknown)",   "Tezcatlipoca & Omacatl", "Huitzilopochtli",  "the Cihuapipilti",
        "Xiuhtecutli", "Chalchihuitlicue"};
    for (int index = 1; index <= 14; ++index) {
        EXPECT_EQ(NameTables::ceremony_patrons[CeremonyIndex{index}], patrons[index - 1])
            << "index " << index;
    }
}

// Names of three letters carry a trailing blank to make four characters, while "June", "July" and
// "Sept" fill them already. "Dec" has no blank and is three long, so code that lines up columns
// cannot count on four for every month.
TEST(MonthAbbreviation, IsFourCharactersButDecember) {
    const std::string_view abbreviations[] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "June",
                                              "July", "Aug ", "Sept", "Oct ", "Nov ", "Dec"};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(month_abbreviation(month), abbreviations[month - 1]) << "month " << month;
    }
}

// Each abbreviation is a text of its own in the catalogue, under the context that tells "June"
// from the month's whole name.
TEST(MonthAbbreviation, IsLookedUpByItsContext) {
    for (int month = 1; month <= 12; ++month) {
        // The table holds the lookup key, not the text to show.
        const std::string_view key = NameTables::month_abbreviations[GregorianMonth{month}];
        // Character 4 is the separator gettext puts between a context and its message. The
        // trailing blank is part of the key: January's ends in "Jan " and would not match an entry
        // for "Jan".
        EXPECT_EQ(key, std::string("month abbreviation\004") + std::string(month_abbreviation(month)))
            << "month " << month;
    }
}

}  // namespace
}  // namespace quelvandor
