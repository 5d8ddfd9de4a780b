// The keys names are typed by: the spellings taught meet the program's own, no two rows of a
// table and no two tables share a key, and the Spanish meanings are the catalogue's.
#include "calendar/name_spellings.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#ifndef QUELVANDOR_SOURCE_DIR
#error "the test reads the Spanish catalogue's source: QUELVANDOR_SOURCE_DIR names the tree"
#endif

namespace quelvandor {
namespace {

// Spelling differences that carry no meaning must vanish before two names are compared. Capitals,
// accents, blanks, hyphens and underscores all go, so "Uei Tocoztli" and "uei-tocoz_tli" both come
// out as "ueitocoztli".
TEST(NameSpellings, FoldCaseAccentsBlanksAndHyphens) {
    EXPECT_EQ(folded_letters("Uei Tocoztli"), "ueitocoztli");
    EXPECT_EQ(folded_letters("uei-tocoz_tli"), "ueitocoztli");
    EXPECT_EQ(folded_letters("durán"), "duran");
    EXPECT_EQ(folded_letters("SAHAGÚN"), "sahagun");
    EXPECT_EQ(folded_letters("CAÑA"), "cana");
    EXPECT_EQ(folded_letters("Águila"), "aguila");
    // Accented capitals and small letters both reach the bare small letter, and the tilde of
    // "CAÑA" goes the same way.
    EXPECT_EQ(folded_letters("pingüino ÉÍÓÜ"), "pinguinoeiou");
    // Only ASCII letters change case, whatever the locale; other bytes stand as they are.
    EXPECT_EQ(folded_letters("I\xC4\xB1"), "i\xC4\xB1");
}

// The spellings taught in Mexico and those of the classical texts, each beside the program's.
TEST(NameSpellings, TheSpellingsTaughtMeetTheProgramsOwn) {
    // Each pair is a spelling as typed and the program's name it must lead to. Despite the array's
    // name it holds months and numbers as well as signs. The names are read from the tables by row
    // rather than written out, so a pair follows its row if the name there changes.
    const std::pair<const char*, std::string_view> signs[] = {
        {"cuetzpalin", NameTables::sign_names[DaySign{4}]},
        {"cuetzpallin", NameTables::sign_names[DaySign{4}]},
        {"ozomatli", NameTables::sign_names[DaySign{11}]},
        {"ozomahtli", NameTables::sign_names[DaySign{11}]},
        {"cozcacuauhtli", NameTables::sign_names[DaySign{16}]},
        {"cozcaquauhtli", NameTables::sign_names[DaySign{16}]},
        {"quauhtli", NameTables::sign_names[DaySign{15}]},
        {"olin", NameTables::sign_names[DaySign{17}]},
        {"miquiztli", NameTables::sign_names[DaySign{6}]},
        {"Atemoztli", NameTables::solar_month_names[SolarMonth{16}]},
        {"Atemozli", NameTables::solar_month_names[SolarMonth{16}]},
        {"Huey Tozoztli", NameTables::solar_month_names[SolarMonth{4}]},
        {"Uei Tocoztli", NameTables::solar_month_names[SolarMonth{4}]},
        {"Tlacaxipehualiztli", NameTables::solar_month_names[SolarMonth{2}]},
        {"Panquetzaliztli", NameTables::solar_month_names[SolarMonth{15}]},
        {"Ochpaniztli", NameTables::solar_month_names[SolarMonth{11}]},
        {"Etzalcualiztli", NameTables::solar_month_names[SolarMonth{6}]},
        {"Atlcahualo", NameTables::solar_month_names[SolarMonth{1}]},
        {"Huey Tecuilhuitl", NameTables::solar_month_names[SolarMonth{8}]},
        {"Xocotl Huetzi", NameTables::solar_month_names[SolarMonth{10}]},
        {"Teotleco", NameTables::solar_month_names[SolarMonth{12}]},
        {"Tozoztontli", NameTables::solar_month_names[SolarMonth{3}]},
        {"matlactli huan yei", NameTables::number_names[DayNumber{13}]},
        {"chicuey", NameTables::number_names[DayNumber{8}]},
        {"yey", NameTables::number_names[DayNumber{3}]},
    };
    // Each other spelling of the tables, keyed, is one of these or one the folding reaches.
    std::map<std::string, std::string> taught;
    // Splits one row's other spellings and files each key under the row's shown name. If two rows
    // had the same key the later one would replace the earlier silently;
    // NoTwoRowsAndNoTwoTablesShareAKey is the test that catches that.
    const auto add = [&](std::string_view spellings, std::string_view name) {
        for_each_spelling(spellings, [&](std::string_view s) { taught[name_key(s)] = name; });
    };
    // Rows count from 1 and the loops end at the last row of each cycle: 20 signs, 19 months with
    // the nemontemi, 13 numbers. The index types stop the program on a value outside these limits.
    for (int r = 1; r <= 20; ++r) add(NameSpellings::sign_names[DaySign{r}], NameTables::sign_names[DaySign{r}]);
    for (int r = 1; r <= 19; ++r) {
        add(NameSpellings::solar_month_names[SolarMonth{r}], NameTables::solar_month_names[SolarMonth{r}]);
    }
    for (int r = 1; r <= 13; ++r) add(NameSpellings::number_names[DayNumber{r}], NameTables::number_names[DayNumber{r}]);
    for (const auto& [typed, name] : signs) {
        const std::string key = name_key(typed);
        // A spelling may succeed in two ways. "Uei Tocoztli" is the shown name of month 4, so its
        // key equals that name's key and it needs no entry among the other spellings; one whose
        // key differs must be found in the map, filed under the right name.
        const bool folds_to_name = key == name_key(name);
        const auto other = taught.find(key);
        // The end check comes before other->second is read, because find gives no entry to read
        // for an unknown key.
        EXPECT_TRUE(folds_to_name || (other != taught.end() && other->second == name))
            << typed << " -> " << key << ", " << name << " -> " << name_key(name);
    }
}

// One typed text with the row it stands for. Table and row together identify the row, since sign
// 3, number 3 and month 3 are different things.
struct Keyed {
    std::string table;
    int row;
    std::string text;
};

// Every way of typing a row: the shown names, the meanings and the other spellings.
std::vector<Keyed> every_spelling() {
    std::vector<Keyed> all;
    // With listed false the whole text is one spelling, so "flint knife" stays in one piece. With
    // listed true the text is a list to be split, and empty pieces are skipped. An empty unlisted
    // text is kept, and then fails the empty-key check in the test below.
    const auto add = [&](const char* table, int row, std::string_view texts, bool listed) {
        if (!listed) {
            all.push_back({table, row, std::string(texts)});
            return;
        }
        for_each_spelling(texts, [&](std::string_view s) {
            if (!s.empty()) all.push_back({table, row, std::string(s)});
        });
    };
    // Signs can be typed by their English and Spanish meanings too, so those must not clash with
    // any number or month either. A new source of typed names has to be added here, or the clash
    // test will not see it.
    for (int r = 1; r <= 20; ++r) {
        const DaySign sign{r};
        add("sign", r, NameTables::sign_names[sign], false);
        add("sign", r, NameTables::sign_translations[sign], false);
        add("sign", r, NameSpellings::sign_meanings_spanish[sign], false);
        add("sign", r, NameSpellings::sign_names[sign], true);
    }
    for (int r = 1; r <= 13; ++r) {
        add("number", r, NameTables::number_names[DayNumber{r}], false);
        add("number", r, NameSpellings::number_names[DayNumber{r}], true);
    }
    for (int r = 1; r <= 19; ++r) {
        add("month", r, NameTables::solar_month_names[SolarMonth{r}], false);
        add("month", r, NameSpellings::solar_month_names[SolarMonth{r}], true);
    }
    return all;
}

// A key may come up again within one row, as when another spelling folds to the shown name. It may
// not lead to two rows: sign 3 and month 3 sharing a key would fail, since the table is compared
// as well as the row number.
TEST(NameSpellings, NoTwoRowsAndNoTwoTablesShareAKey) {
    std::map<std::string, Keyed> by_key;
    for (const Keyed& spelling : every_spelling()) {
        const std::string key = name_key(spelling.text);
        // A text that folds to nothing could not be looked up, so the test ends here.
        ASSERT_FALSE(key.empty()) << spelling.text;
        // emplace leaves an existing entry alone, so at points to the first text with this key.
        // Comparing each later text with that first one is enough to show that all of them belong
        // to one row.
        const auto [at, added] = by_key.emplace(key, spelling);
        if (added) continue;
        const Keyed& first = at->second;
        EXPECT_TRUE(first.table == spelling.table && first.row == spelling.row)
            << spelling.table << " " << spelling.row << " '" << spelling.text << "' and "
            << first.table << " " << first.row << " '" << first.text << "' share " << key;
    }
}

// The catalogue's translation of one message, joined from its quoted lines.
std::map<std::string, std::string> catalogue_translations() {
    // A file that cannot be opened gives no lines and so an empty map, which the test below
    // reports before it looks up any sign.
    std::ifstream file(QUELVANDOR_SOURCE_DIR "/po/es.po");
    std::map<std::string, std::string> translations;
    std::string line, context, id, text;
    // Points to the string that a following line of bare quoted text continues. It is null between
    // entries, so such a line is then ignored.
    std::string* filling = nullptr;
    // Takes what lies between the first and last quotation marks and leaves escapes undecoded. In
    // msgid "flint knife" the marks are at 6 and 18, so 11 characters are taken from position 7.
    const auto quoted = [](const std::string& l) {
        const std::size_t open = l.find('"');
        return l.substr(open + 1, l.rfind('"') - open - 1);
    };
    // Stores the entry read so far and resets for the next. Entries with a context are left out,
    // so they cannot replace a plain message with the same id, and so is the header, whose id is
    // empty. A second call in a row stores nothing.
    const auto finish = [&] {
        if (context.empty() && !id.empty()) translations[id] = text;
        context.clear();
        id.clear();
        text.clear();
        filling = nullptr;
    };
    while (std::getline(file, line)) {
        if (line.starts_with("msgctxt ")) {
            finish();
            context = quoted(line);
            filling = &context;
        } else if (line.starts_with("msgid ")) {
            // A msgid straight after a msgctxt belongs to the same entry. Finishing there would
            // clear the context and let the entry be stored as a plain message.
            if (filling != &context) finish();
            id = quoted(line);
            filling = &id;
        } else if (line.starts_with("msgstr ")) {
            text = quoted(line);
            filling = &text;
        } else if (line.starts_with("\"") && filling) {
            *filling += quoted(line);
        } else if (line.empty()) {
            finish();
        }
    }
    // The last entry may end with the file rather than with a blank line.
    finish();
    return translations;
}

TEST(NameSpellings, TheSpanishMeaningsAreTheCataloguesTranslations) {
    const std::map<std::string, std::string> translations = catalogue_translations();
    ASSERT_FALSE(translations.empty());
    for (int r = 1; r <= 20; ++r) {
        const DaySign sign{r};
        const auto found = translations.find(std::string(NameTables::sign_translations[sign]));
        // Must stop the test, because the next line reads found->second.
        ASSERT_NE(found, translations.end()) << NameTables::sign_translations[sign];
        EXPECT_EQ(NameSpellings::sign_meanings_spanish[sign], found->second) << "sign " << r;
    }
}

}  // namespace
}  // namespace quelvandor
