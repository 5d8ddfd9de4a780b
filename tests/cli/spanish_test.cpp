// The command line in Spanish: the same arguments read the same way and the JSON byte for byte
// as in English, the texts, refusals and help in Spanish, and without accents where the locale
// has no UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <clocale>
#include <stdexcept>

#include "app/message_catalogue.hpp"
#include "command_runner.hpp"
#include "support/spanish_messages.hpp"

namespace quelvandor {
namespace {

using testing::lines_of;
using testing::run_cli;
using testing::SpanishMessages;

using Arguments = std::vector<std::string>;

// One command line's outcome under each set of messages, kept side by side so that a test can hold
// the Spanish run against the English one.
struct BothLanguages {
    CommandOutcome english;
    CommandOutcome spanish;
};

// The English run has to come first, because the Spanish messages are in force from the moment
// their object is constructed. That object is local, so its lifetime ends with the call, and the
// next call can begin in English again; the tests that call this in a loop depend on that.
BothLanguages both(const Arguments& arguments, Glyphs glyphs = Glyphs::utf8) {
    BothLanguages outcomes{run_cli(arguments, glyphs), {}};
    const SpanishMessages spanish;
    outcomes.spanish = run_cli(arguments, glyphs);
    return outcomes;
}

// Joins the arguments with a blank after each one, the last included. The text goes into failure
// messages, to name which command of a table went wrong.
std::string shown(const Arguments& arguments) {
    std::string text;
    for (const std::string& argument : arguments) text += argument + " ";
    return text;
}

// Columns counted as characters, not bytes.
std::size_t columns_of(const std::string& line) {
    std::size_t columns = 0;
    // A UTF-8 continuation byte has 10 as its two top bits, so masking with 0xC0 leaves 0x80. Such
    // bytes add 0 and others add 1. For example "día" is the bytes 64 C3 AD 61: AD is passed over
    // and the count is 3, not 4.
    for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return columns;
}

TEST(SpanishCommandLine, JsonIsTheSameByteForByte) {
    // The commands cover the subcommands that are asked for JSON here, with named rules and with
    // new year's days given as a date. 2025-02-01 is in the list because it is the day outside the
    // count under the default rule, where fields are missing or empty.
    const Arguments commands[] = {
        {"day", "2024-06-15", "--json"},
        {"day", "2025-02-01", "--json"},
        {"day", "2024-12-02", "--rule", "12-24", "--json"},
        {"month", "2024-12", "--json"},
        {"month", "2025-02", "--rule", "vaillant", "--json"},
        {"month", "2026-10", "--rule", "caso", "--json"},
        {"compare", "2026-12-24", "--rule", "05-01", "--json"},
        {"find", "--number", "1", "--sign", "acatl", "--count", "3", "--json"},
        {"find", "--ceremony", "--previous", "--from", "2000-01-01", "--json"},
        {"hours", "--sunrise", "06:40", "--sunset", "18:48", "--json"},
        {"hours", "--at", "19.4326,-99.1332", "--date", "2024-06-15", "--tz",
         "America/Mexico_City", "--json"},
    };
    for (const Arguments& command : commands) {
        const BothLanguages outcomes = both(command);
        // Both runs must succeed and the English one must print something. Otherwise two refusals,
        // each with an empty standard output, would compare as equal and the test would prove
        // nothing.
        EXPECT_EQ(status_of(outcomes.english), 0) << shown(command) << outcomes.english.err;
        EXPECT_EQ(status_of(outcomes.spanish), 0) << shown(command) << outcomes.spanish.err;
        EXPECT_FALSE(outcomes.english.out.empty()) << shown(command);
        EXPECT_EQ(outcomes.spanish.out, outcomes.english.out) << shown(command);
    }
}

TEST(SpanishCommandLine, ArgumentsAreReadTheSameWay) {
    // Accepted and refused alike, whatever the language: the statuses agree.
    const Arguments commands[] = {
        {"day", "2024-06-15"},          {"day", "15/06/2024"},
        {"day", "--rule", "DURAN"},     {"day", "--rule", "caña"},
        {"find", "--sign", "reed"},     {"find", "--sign", "caña"},
        {"find", "--sign", "Acatl"},    {"find", "--month", "uei-tocoztli"},
        {"find", "--number", "13"},     {"find", "--number", "1,5"},
        {"hours", "--sunrise", "06:40", "--sunset", "18:48"},
        {"hours", "--at", "19,5;-99,1"}, {"hours", "--at", "19.5,-99.1", "--date", "2024-06-15"},
        {"ics", "--from", "2024-06-15", "--to", "2024-06-16"},
        {"month", "2024-6"},            {"--version"},
    };
    for (const Arguments& command : commands) {
        const BothLanguages outcomes = both(command);
        // The expected status is taken from the English run instead of being written in the table,
        // so a case may be an accepted or a refused argument without saying which. Adding a case
        // needs no more than its arguments.
        EXPECT_EQ(status_of(outcomes.spanish), status_of(outcomes.english)) << shown(command);
        // The texts themselves differ by language, so the outputs are compared for being present
        // or absent and not for their content.
        EXPECT_EQ(outcomes.spanish.out.empty(), outcomes.english.out.empty()) << shown(command);
    }
}

TEST(SpanishCommandLine, DayMonthFindHoursAndIcsInSpanish) {
    const std::vector<std::string> day = lines_of(both({"day", "2024-06-15"}).spanish.out);
    // An ASSERT and not an EXPECT, because the lines up to index 9 are read below and a shorter
    // output would be indexed past its end.
    ASSERT_GE(day.size(), 10u);
    EXPECT_EQ(day[0], "fecha: 15 jun 2024");
    EXPECT_EQ(day[2], "  3                   hierba #12");
    EXPECT_EQ(day[3], "día 15 de la veintena Tecuilhuitontli");
    EXPECT_EQ(day[9], "señor de la trecena - Xipe Totec");

    const std::vector<std::string> month = lines_of(both({"month", "2024-12"}).spanish.out);
    ASSERT_GE(month.size(), 2u);
    EXPECT_EQ(month[0], "dic 2024");
    // The six blanks after "mié" are as many as those after "mar", although "mié" takes four
    // bytes: the padding must count characters. Padding by bytes would shift the rest of the
    // heading one column to the left.
    EXPECT_EQ(month[1], "               dom     lun      mar      mié      jue      vie     sáb");

    // The whole output is compared, its line break included, so a second line or a trailing blank
    // would fail too.
    EXPECT_EQ(both({"find", "--number", "1", "--sign", "acatl"}).spanish.out,
              "2024-11-03  1 acatl           16 Quecholli          ceremonia de Quetzalcoatl\n");

    const std::string hours = both({"hours", "--sunrise", "06:40", "--sunset", "18:48"}).spanish.out;
    EXPECT_NE(hours.find("LAS HORAS DIURNAS Y NOCTURNAS Y SUS SEÑORES"), std::string::npos);
    const std::string place = both({"hours", "--at", "19.4326,-99.1332", "--date", "2024-06-15",
                                    "--tz", "America/Mexico_City"})
                                  .spanish.out;
    // The longitude given as -99.1332 is shown without its sign and with O, for oeste, where
    // English has W. Using at(0) makes an empty output throw instead of reading outside the
    // vector.
    EXPECT_EQ(lines_of(place).at(0), "19.4326 N, 99.1332 O el 2024-06-15 (America/Mexico_City): "
                                     "salida del sol 05:58, puesta 19:16, siguiente salida 05:58");

    const std::vector<std::string> compare =
        lines_of(both({"compare", "2025-02-01", "--rule", "05-01"}).spanish.out);
    // The exact number of lines is asserted before fixed positions are read: index 1 is the
    // heading and index 6 the row of the user's own rule.
    ASSERT_EQ(compare.size(), 8u);
    EXPECT_EQ(compare[1], "regla    cuenta          veintena             portador    ceremonia");
    EXPECT_EQ(compare[2], "sahagun  -               día 366 sin cuenta  -");
    // The first column is nine characters wide, so "propia" carries three blanks where "sahagun"
    // carries two.
    EXPECT_EQ(compare[6].substr(0, 9), "propia   ");
    // Measured in characters, since a row such as the one with "día 366" has more bytes than
    // columns and could fail a byte limit while still fitting the screen.
    for (const std::string& line : compare) EXPECT_LE(columns_of(line), 80u) << line;

    const std::string calendar =
        both({"ics", "--from", "2025-01-31", "--to", "2025-02-01"}).spanish.out;
    // In an iCalendar text value a comma is escaped with a backslash, written "\\," in this
    // literal. The Spanish text has to pass through the same escaping as the English.
    EXPECT_NE(calendar.find("X-WR-CALNAME:Cuenta azteca (sahagun\\, año nuevo 02-02)"),
              std::string::npos);
    EXPECT_NE(calendar.find("SUMMARY:día 366\\, fuera de la cuenta"), std::string::npos) << calendar;
    // The leading line break ties the match to the start of a content line. The text searched for
    // is 56 octets long, below the 75 at which iCalendar lines are folded, so no fold can split
    // it.
    EXPECT_NE(calendar.find("\nDESCRIPTION:día 366 del año solar - fuera de la cuenta"), std::string::npos)
        << calendar;
}

TEST(SpanishCommandLine, RefusalsAreWholeSpanishSentences) {
    // The arguments of a refused command and a piece of the message expected on standard error.
    struct Case {
        Arguments arguments;
        std::string message;
    };
    // The message is searched for as a substring, so a case may give the middle of a sentence.
    // Those that begin with "quelvandor: " also hold the prefix, and the one ending in a line
    // break holds the end of the sentence. Near misses come in pairs with values too far from any
    // name: 'chicom' is offered 'chicome', while 'uno' gets the range 1 to 13. A limit can depend
    // on another argument: with --month 19 the month day goes up to 5, so 6 is refused.
    const Case cases[] = {
        {{"day", "2024-02-30"}, "quelvandor: fecha '2024-02-30' no es válida: ese día no existe"},
        {{"day", "1939-12-31"}, "fecha '1939-12-31' está fuera del intervalo: un año nuevo fijo "
                                "cuenta del 1940-01-01 al 2099-12-31; --rule caso cuenta del "
                                "-2999-01-01 al 3000-12-31"},
        {{"day", "1582-10-10", "--rule", "caso"},
         "fecha '1582-10-10' no es válida: ese día no existe: el calendario juliano terminó el "
         "1582-10-04"},
        {{"day", "--rule", "vailant"}, "regla 'vailant' desconocida; ¿quiso decir 'vaillant'?"},
        {{"find", "--sign", "acatle"}, "signo 'acatle' desconocido; ¿quiso decir 'acatl'?"},
        {{"find", "--month", "20"}, "veintena '20' está fuera del intervalo: va de 1 a 19"},
        {{"find", "--month", "Xocotlan"}, "veintena 'Xocotlan' desconocida; una "
                                                "veintena es de 1 a 19 o su nombre"},
        {{"find", "--month", "Toxcat"}, "veintena 'Toxcat' desconocida; ¿quiso decir 'Toxcatl'?"},
        {{"find", "--number", "chicom"}, "número 'chicom' desconocido; ¿quiso decir 'chicome'?"},
        {{"find", "--number", "uno"}, "número 'uno' desconocido; un número es de 1 a 13"},
        {{"find", "--month", "19", "--month-day", "6"},
         "--month-day de los nemontemi '6' está fuera del intervalo: va de 1 a 5"},
        {{"find", "--same-as", "1997-02-01"}, "es, con esta regla, el día 366 del año solar, que queda fuera de la cuenta"},
        {{"find", "--sign", "1", "--from", "2024-13-01"}, "--from '2024-13-01' no es válida"},
        {{"find", "--count"}, "quelvandor: --count necesita un valor (pruebe 'quelvandor find --help')"},
        {{"find", "--sign", "1", "--count", "2", "--count", "3"}, "--count aparece más de una vez"},
        {{"find", "--ceremony=yes"}, "--ceremony no lleva valor"},
        {{"hours", "--sunrise", "12:00", "--sunset", "18:00"},
         "--sunrise '12:00' no es una hora válida: debe ser HH:MM, de 00:00 a 11:59"},
        {{"hours", "--at", "91,0"}, "la latitud '91' está fuera del intervalo"},
        {{"today"}, "quelvandor: argumento inesperado 'today' (pruebe 'quelvandor --help')"},
        {{"ics", "--from", "2024-06-02", "--to", "2024-06-01"},
         "--from 2024-06-02 es posterior a --to 2024-06-01"},
        {{"find", "--number", "3", "--sign", "acatl", "--month", "Toxcatl", "--month-day", "7"},
         "quelvandor: ningún día del 1940-01-01 al 2099-12-31 es 3 acatl el 7 Toxcatl con la regla "
         "sahagun\n"},
        {{"find", "--number", "1", "--sign", "1", "--from", "2099-12-20"},
         "ningún día después del 2099-12-20 es 1 cipactli con la regla sahagun: las fechas "
         "terminan el 2099-12-31"},
        {{"find", "--sign", "acatl", "--from", "1940-01-02", "--previous", "--rule", "01-01"},
         "ningún día antes del 1940-01-02 es acatl con la regla propia: las fechas empiezan el "
         "1940-01-01"},
        {{"find", "--number", "4", "--month-day", "3", "--ceremony", "--from", "2099-12-01"},
         "es de número 4 el día 3 de una veintena y día de ceremonia con la regla sahagun"},
    };
    for (const Case& c : cases) {
        const BothLanguages outcomes = both(c.arguments);
        // Agreement with English says nothing about which status it is. That the command was
        // refused is shown by the checks that follow: nothing on standard output, one line on
        // standard error, and the expected words in it.
        EXPECT_EQ(status_of(outcomes.spanish), status_of(outcomes.english)) << shown(c.arguments);
        EXPECT_EQ(outcomes.spanish.out, "") << shown(c.arguments);
        // A translation that wrapped its sentence, or added a line of help below it, would fail
        // here even if the expected words were present.
        EXPECT_EQ(lines_of(outcomes.spanish.err).size(), 1u) << outcomes.spanish.err;
        EXPECT_NE(outcomes.spanish.err.find(c.message), std::string::npos)
            << shown(c.arguments) << "\n" << outcomes.spanish.err;
    }
}

// A locale without UTF-8, as the program takes one up: ISO-8859-1 characters, and the
// catalogue's texts in ASCII.
class LocaleWithoutUtf8 {
public:
    LocaleWithoutUtf8() {
        // setlocale returns null and changes nothing when the system lacks the locale. Throwing at
        // this point leaves nothing to undo, which matters because the destructor does not run for
        // an object whose constructor threw.
        if (std::setlocale(LC_CTYPE, "es_MX") == nullptr) {
            throw std::runtime_error("the locale es_MX is not installed (locales-all)");
        }
        use_catalogue_characters(false);
    }
    // Puts back fixed values, not saved ones: UTF-8 catalogue texts and the "C" character type,
    // the one a C++ program starts with. A test that needs another LC_CTYPE afterwards has to set
    // it again.
    ~LocaleWithoutUtf8() {
        use_catalogue_characters(true);
        std::setlocale(LC_CTYPE, "C");
    }
    // A copy would run the destructor a second time and could end the setting while the original
    // still needs it.
    LocaleWithoutUtf8(const LocaleWithoutUtf8&) = delete;
    LocaleWithoutUtf8& operator=(const LocaleWithoutUtf8&) = delete;
};

// The command in Spanish under a locale without UTF-8.
CommandOutcome without_utf8(const Arguments& arguments) {
    // The two objects are destroyed in reverse order after the outcome has been built, so callers
    // make their checks with the locale and the texts already put back.
    const SpanishMessages spanish;
    const LocaleWithoutUtf8 latin1;
    return run_cli(arguments, Glyphs::ascii);
}

TEST(SpanishCommandLine, WithoutUtf8TheAccentsGo) {
    const CommandOutcome refusal = without_utf8({"day", "2024-02-30"});
    EXPECT_NE(refusal.err.find("ese dia no existe"), std::string::npos) << refusal.err;
    const CommandOutcome help = without_utf8({"--help"});
    const CommandOutcome day = without_utf8({"day", "2024-06-15"});
    const CommandOutcome find = without_utf8({"find", "--ceremony", "--count", "30"});
    // The refusal is read from standard error and the other three from standard output, which is
    // where each of them writes its text.
    for (const std::string& text : {refusal.err, help.out, day.out, find.out}) {
        for (const char c : text) {
            // Printable ASCII runs from the blank to the tilde, and the line break is the one
            // control character let through. The byte is printed as a number because a lone byte
            // of a UTF-8 character would not be readable.
            EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << int(c) << " in\n" << text;
        }
    }
    EXPECT_NE(day.out.find("senor del dia - Patecatl"), std::string::npos) << day.out;
    EXPECT_NE(help.out.find("2. analisis del dia"), std::string::npos);
    EXPECT_NE(find.out.find("ceremonia de las Cihuapipilti"), std::string::npos);
    // What the user typed keeps the rule of every refusal: a character beyond ASCII as '?'.
    const CommandOutcome typed = without_utf8({"day", "d\xC3\xAD" "a"});
    EXPECT_NE(typed.err.find("fecha 'd?a' no es valida"), std::string::npos) << typed.err;
    // And the screens, which draw their cells from UTF-8, have it back afterwards.
    const SpanishMessages spanish;
    EXPECT_EQ(lines_of(run_cli({"day", "2024-06-15"}).out).at(6), "señor del día - Patecatl");
}

// ISO-8859-1 takes every letter of the catalogue: the command line writes them in Latin-1's own
// bytes, the opening question mark too, and nothing in UTF-8.
TEST(SpanishCommandLine, InLatin1TheLettersAreLatin1Bytes) {
    const SpanishMessages spanish;
    const CommandOutcome day = run_cli({"day", "2024-06-15"}, Glyphs::latin1);
    // The literal is split before the "a" because a hexadecimal escape takes as many hex digits as
    // follow it: "\xeda" would be read as one escape. After \xf1 no split is needed, since "o" is
    // not a hex digit.
    EXPECT_EQ(lines_of(day.out).at(6), "se\xf1or del d\xed" "a - Patecatl");
    const CommandOutcome help = run_cli({"--help"}, Glyphs::latin1);
    EXPECT_NE(help.out.find("2. an\xe1lisis del d\xed" "a"), std::string::npos) << help.out;
    const CommandOutcome hint = run_cli({"find", "--sign", "cuahtli"}, Glyphs::latin1);
    EXPECT_NE(hint.err.find("\xbfquiso decir 'cuauhtli'?"), std::string::npos) << hint.err;
    const CommandOutcome month = run_cli({"month", "2024-12"}, Glyphs::latin1);
    EXPECT_NE(month.out.find("mi\xe9"), std::string::npos) << month.out;
    for (const std::string& text : {day.out, help.out, hint.err, month.out}) {
        // C3 is the first byte of á, é, í and ñ in UTF-8, so finding it would mean that a letter
        // had been left unconverted.
        EXPECT_EQ(text.find('\xc3'), std::string::npos) << text;
    }
}

// Messages in Spanish under LC_CTYPE=C, whose transliteration knows no letter: the program's
// own table strips the accents, and leaves out ¿, which ASCII lacks.
TEST(SpanishCommandLine, UnderTheCLocalesCharactersTheAccentsGoToo) {
    const SpanishMessages spanish;
    std::setlocale(LC_CTYPE, "C");
    use_catalogue_characters(false);
    const CommandOutcome day = run_cli({"day", "2024-06-15"}, Glyphs::ascii);
    const CommandOutcome refusal = run_cli({"day", "2024-02-30"}, Glyphs::ascii);
    const CommandOutcome hint = run_cli({"find", "--sign", "cuahtli"}, Glyphs::ascii);
    // The outcomes are already stored, so the setting is put back before the checks. Nothing
    // between the two calls may return early, or later tests would get the catalogue in ASCII.
    use_catalogue_characters(true);
    EXPECT_EQ(lines_of(day.out).at(6), "senor del dia - Patecatl");
    EXPECT_NE(refusal.err.find("ese dia no existe"), std::string::npos) << refusal.err;
    // One blank stands between the semicolon and "quiso": the opening mark is dropped without
    // leaving a '?' or a gap in its place.
    EXPECT_NE(hint.err.find("desconocido; quiso decir 'cuauhtli'?"), std::string::npos)
        << hint.err;
    for (const std::string& text : {day.out, refusal.err, hint.err}) {
        for (const char c : text) EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << text;
    }
}

// A calendar file is UTF-8 by its format: its Spanish keeps every accent under a locale without
// UTF-8, while the messages beside it, meant for the terminal, still do without them.
TEST(SpanishCommandLine, WithoutUtf8TheCalendarFileKeepsItsAccents) {
    const CommandOutcome file = without_utf8({"ics", "--from", "2024-06-15", "--to", "2024-06-15"});
    EXPECT_EQ(status_of(file), 0) << file.err;
    EXPECT_NE(file.out.find("X-WR-CALNAME:Cuenta azteca (sahagun\\, año nuevo 02-02)"),
              std::string::npos) << file.out;
    EXPECT_NE(file.out.find("día 15 de la veintena"), std::string::npos) << file.out;
    // Run after the calendar on purpose: the UTF-8 texts made for the file must not linger into
    // the next command's messages.
    const CommandOutcome after = without_utf8({"day", "2024-02-30"});
    EXPECT_NE(after.err.find("ese dia no existe"), std::string::npos) << after.err;
}

TEST(SpanishCommandLine, HelpInSpanishOffersTheSameSubcommandsAndOptions) {
    const BothLanguages overview = both({"--help"});
    EXPECT_EQ(status_of(overview.spanish), 0);
    // Checked with starts_with, so nothing may be printed ahead of the usage line.
    EXPECT_TRUE(overview.spanish.out.starts_with("Uso: quelvandor [SUBCOMANDO [OPCIONES]]\n"));
    for (const std::string& line : lines_of(overview.spanish.out)) {
        EXPECT_LE(columns_of(line), 80u) << line;
    }
    for (const char* command : {"day", "month", "find", "hours", "ics"}) {
        // The line break, the two blanks and the blank after the name match an entry of the list
        // of subcommands, not the same word inside a description.
        EXPECT_NE(overview.spanish.out.find(std::string("\n  ") + command + " "),
                  std::string::npos) << command;
        const BothLanguages help = both({command, "--help"});
        EXPECT_EQ(status_of(help.spanish), 0);
        EXPECT_NE(help.spanish.out.find(std::string("Uso: quelvandor ") + command), std::string::npos)
            << help.spanish.out;
        EXPECT_NE(help.spanish.out.find("Opciones:\n  -h,--help"), std::string::npos)
            << help.spanish.out;
        // "Opciones" does not contain "Options", so a match would be a heading left in English.
        EXPECT_EQ(help.spanish.out.find("Options"), std::string::npos) << help.spanish.out;
        // The options of the English help, in the same order.
        std::vector<std::string> english_options, spanish_options;
        for (const std::string& line : lines_of(help.english.out)) {
            // The search for a blank starts at index 4, past the indentation and the first dash,
            // so "  -h,--help" is cut where the names end. What follows, such as the translated
            // description, is left out of the comparison. A line with no further blank is kept
            // whole, because substr accepts npos as its length.
            if (line.starts_with("  -")) english_options.push_back(line.substr(0, line.find(' ', 4)));
        }
        for (const std::string& line : lines_of(help.spanish.out)) {
            if (line.starts_with("  -")) spanish_options.push_back(line.substr(0, line.find(' ', 4)));
        }
        EXPECT_EQ(spanish_options, english_options) << command;
    }
}

}  // namespace
}  // namespace quelvandor
