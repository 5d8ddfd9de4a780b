// What a Mexican user types: the signs' meanings in Spanish, the rules with their accents, the
// spellings taught of the Nahuatl names, letter paper as carta and a one-digit hour, taken
// alike under every locale, with the same bytes out as the program's own spelling gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_runner.hpp"
#include "support/spanish_messages.hpp"
#include "user_locale.hpp"

namespace quelvandor {
namespace {

using testing::run_cli;
using testing::SpanishMessages;
using testing::UserLocale;

using Arguments = std::vector<std::string>;

// A command as typed, and the same command in the program's own spelling.
struct Typed {
    Arguments typed;
    Arguments own;
};

std::vector<Typed> typed_commands() {
    const auto find = [](const char* option, const char* typed, const char* own) {
        return Typed{{"find", option, typed, "--count", "3", "--json"},
                     {"find", option, own, "--count", "3", "--json"}};
    };
    const auto rule = [](const char* typed, const char* own) {
        return Typed{{"month", "2025-02", "--rule", typed, "--json"},
                     {"month", "2025-02", "--rule", own, "--json"}};
    };
    return {
        find("--sign", "caña", "reed"),
        find("--sign", "CAÑA", "reed"),
        find("--sign", "cana", "reed"),
        find("--sign", "pedernal", "flint knife"),
        find("--sign", "lagarto", "water-monster"),
        find("--sign", "lagartija", "lizard"),
        find("--sign", "Águila", "eagle"),
        find("--sign", "aguila", "eagle"),
        find("--sign", "zopilote", "vulture"),
        find("--sign", "cuetzpalin", "quetzpalin"),
        find("--sign", "cuetzpallin", "quetzpalin"),
        find("--sign", "ozomatli", "ozmatli"),
        find("--sign", "ozomahtli", "ozmatli"),
        find("--sign", "cozcacuauhtli", "cozcaquahtli"),
        find("--sign", "cozcaquauhtli", "cozcaquahtli"),
        find("--sign", "QUIAHUITL", "quiahuitl"),
        find("--number", "chiucnahui", "chicunahui"),
        find("--number", "matlactli omei", "matlactlihuanyei"),
        find("--number", "Yey", "yei"),
        find("--month", "Atemoztli", "Atemozli"),
        find("--month", "Huey Tozoztli", "Uei Tocoztli"),
        find("--month", "Uei Tocoztli", "Uei Tocoztli"),
        find("--month", "Tlacaxipehualiztli", "Tlacaxipeualitzli"),
        find("--month", "Panquetzaliztli", "Panquetzalitzli"),
        find("--month", "Ochpaniztli", "Ochpanitzli"),
        find("--month", "Etzalcualiztli", "Etzalqualitzli"),
        find("--month", "Atlcahualo", "Atlcoualco"),
        find("--month", "Huey Tecuilhuitl", "Uei Tecuilhuitl"),
        find("--month", "Xocotl Huetzi", "Xocotl Uetzi"),
        rule("durán", "duran"),
        rule("DURÁN", "duran"),
        rule("sahagún", "sahagun"),
        rule("Sahagún", "sahagun"),
        {{"hours", "--sunrise", "6:40", "--sunset", "18:48", "--next-sunrise", "6:41", "--json"},
         {"hours", "--sunrise", "06:40", "--sunset", "18:48", "--next-sunrise", "06:41", "--json"}},
        {{"print", "2024-06", "--paper", "carta", "-o", "-"},
         {"print", "2024-06", "--paper", "letter", "-o", "-"}},
    };
}

std::string shown(const Arguments& arguments) {
    std::string text;
    for (const std::string& argument : arguments) text += argument + " ";
    return text;
}

void expect_typed_as_own(const char* locale) {
    for (const Typed& command : typed_commands()) {
        const CommandOutcome own = run_cli(command.own);
        ASSERT_EQ(status_of(own), 0) << shown(command.own) << own.err;
        const CommandOutcome typed = run_cli(command.typed);
        EXPECT_EQ(status_of(typed), 0) << locale << ": " << shown(command.typed) << typed.err;
        EXPECT_FALSE(typed.out.empty()) << locale << ": " << shown(command.typed);
        EXPECT_EQ(typed.out, own.out) << locale << ": " << shown(command.typed);
    }
}

TEST(TypedNames, TakenUnderTheCLocale) { expect_typed_as_own("C"); }

TEST(TypedNames, TakenUnderMexicanSpanish) {
    const UserLocale mexican("es_MX.UTF-8");
    if (!mexican.available()) GTEST_SKIP() << "no es_MX.UTF-8 locale";
    expect_typed_as_own("es_MX.UTF-8");
}

TEST(TypedNames, TakenUnderTurkish) {
    const UserLocale turkish("tr_TR.UTF-8");
    if (!turkish.available()) GTEST_SKIP() << "no tr_TR.UTF-8 locale";
    expect_typed_as_own("tr_TR.UTF-8");
}

TEST(TypedNames, TakenWithSpanishMessages) {
    const SpanishMessages spanish;
    expect_typed_as_own("LC_MESSAGES=es_MX.UTF-8");
}

// The screens and outputs keep the program's spelling whichever was typed.
TEST(TypedNames, TheOutputsKeepTheProgramsSpelling) {
    const CommandOutcome found = run_cli({"find", "--month", "Huey Tozoztli", "--count", "1"});
    EXPECT_NE(found.out.find("Uei Tocoztli"), std::string::npos) << found.out;
    EXPECT_EQ(found.out.find("Huey"), std::string::npos) << found.out;
}

TEST(TypedNames, ANearMissIsAnsweredWithTheNameMeant) {
    struct Case {
        Arguments arguments;
        std::string english;
        std::string spanish;
    };
    const Case cases[] = {
        {{"find", "--sign", "cuetzpalli"}, "did you mean 'quetzpalin'?", "¿quiso decir 'quetzpalin'?"},
        {{"find", "--sign", "lagarta"}, "did you mean 'lagarto'?", "¿quiso decir 'lagarto'?"},
        {{"find", "--sign", "pedernak"}, "did you mean 'pedernal'?", "¿quiso decir 'pedernal'?"},
        {{"find", "--month", "Huey Tozoztlii"}, "did you mean 'Uei Tocoztli'?",
         "¿quiso decir 'Uei Tocoztli'?"},
        {{"day", "--rule", "durám"}, "did you mean 'duran'?", "¿quiso decir 'duran'?"},
    };
    for (const Case& c : cases) {
        const CommandOutcome english = run_cli(c.arguments);
        EXPECT_EQ(status_of(english), 2) << shown(c.arguments);
        EXPECT_NE(english.err.find(c.english), std::string::npos) << english.err;
    }
    const SpanishMessages spanish;
    for (const Case& c : cases) {
        const CommandOutcome refused = run_cli(c.arguments);
        EXPECT_EQ(status_of(refused), 2) << shown(c.arguments);
        EXPECT_NE(refused.err.find(c.spanish), std::string::npos) << refused.err;
    }
}

// The hint lists the meanings in the user's language.
TEST(TypedNames, TheSignHintListsTheMeaningsInTheUsersLanguage) {
    const Arguments unknown = {"find", "--sign", "xyz"};
    EXPECT_NE(run_cli(unknown).err.find("(water-monster to flower)"), std::string::npos);
    const SpanishMessages spanish;
    const std::string refused = run_cli(unknown).err;
    EXPECT_NE(refused.find("(de lagarto a flor)"), std::string::npos) << refused;
    EXPECT_EQ(refused.find("water-monster"), std::string::npos) << refused;
}

TEST(TypedNames, ThePaperRefusalNamesCartaInSpanish) {
    const Arguments unknown = {"print", "2024-06", "--paper", "oficio", "-o", "-"};
    EXPECT_NE(run_cli(unknown).err.find("it is a4 or letter"), std::string::npos);
    const SpanishMessages spanish;
    EXPECT_NE(run_cli(unknown).err.find("es a4 o carta"), std::string::npos);
}

}  // namespace
}  // namespace quelvandor
