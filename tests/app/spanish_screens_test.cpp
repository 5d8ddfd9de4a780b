// Every screen in Spanish beside the same session in English: the same rows used, the lines and
// boxes drawn on the same pixels, the numbers and the Nahuatl names in the same cells, and the
// Spanish texts themselves.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/cell_view.hpp"
#include "i18n/cp437.hpp"
#include "screens/hours/hours_screen.hpp"
#include "support/session.hpp"
#include "support/spanish_messages.hpp"

namespace quelvandor {
namespace {

using testing::Session;
using testing::SpanishMessages;

// `length` cells of a row from `column` as UTF-8, blanks included and lines left out.
std::string cells(const ScreenModel& screen, int row, int column, int length) {
    std::string text;
    for (const char cell : testing::text_at(screen, row, column, length)) {
        append_utf8(text, cp437_to_unicode(static_cast<std::uint8_t>(cell)));
    }
    return text;
}

struct Script {
    std::vector<std::string> lines;
    std::string keys;
};

ScreenModel run_script(const Script& script) {
    Session s{"06-15-2024"};
    for (const std::string& line : script.lines) s.keys.type_line(line);
    s.keys.type(script.keys);
    s.run();
    return s.screen();
}

struct BothLanguages {
    ScreenModel english;
    ScreenModel spanish;
};

BothLanguages both(const Script& script) {
    BothLanguages screens{run_script(script), {}};
    const SpanishMessages spanish;
    screens.spanish = run_script(script);
    return screens;
}

// Nothing wrapped, scrolled or spilled: the Spanish screen writes on the rows the English one
// does, and draws the same lines and boxes.
void expect_same_frame(const BothLanguages& s) {
    for (int row = 1; row <= screen_rows; ++row) {
        EXPECT_EQ(s.english.row_text(row).empty(), s.spanish.row_text(row).empty())
            << "row " << row << ": '" << s.english.row_text(row) << "' / '"
            << utf8_row(s.spanish, row) << "'";
    }
    EXPECT_EQ(s.english.layout(), s.spanish.layout());
    for (int y = 0; y < s.english.pixel_height(); ++y) {
        for (int x = 0; x < pixel_width; ++x) {
            ASSERT_EQ(s.english.pixel_drawn(x, y), s.spanish.pixel_drawn(x, y)) << x << ',' << y;
        }
    }
}

// Every digit of the English rows first..last, up to `last_column`, stands in the same cell in
// Spanish.
void expect_same_digits(const BothLanguages& s, int first, int last,
                        int last_column = screen_columns) {
    for (int row = first; row <= last; ++row) {
        for (int column = 1; column <= last_column; ++column) {
            const std::uint8_t english = s.english.cell(row, column).character;
            if (!std::isdigit(english)) continue;
            EXPECT_EQ(s.spanish.cell(row, column).character, english)
                << "row " << row << " column " << column << ": '" << utf8_row(s.spanish, row)
                << "'";
        }
    }
}

// The text stands at the same place of both screens.
void expect_same_text(const BothLanguages& s, int row, int column, std::string_view text) {
    const auto length = static_cast<int>(text.size());
    EXPECT_EQ(testing::text_at(s.english, row, column, length), text) << "row " << row;
    EXPECT_EQ(testing::text_at(s.spanish, row, column, length), text) << "row " << row;
}

TEST(SpanishScreens, TitleAndStartPrompt) {
    const BothLanguages s = both({{}, ""});
    expect_same_frame(s);
    expect_same_text(s, 10, 31, "THE QUELVANDOR");
    EXPECT_EQ(utf8_row(s.spanish, 15), std::string(19, ' ') + "El calendario de los aztecas de México");
    EXPECT_EQ(utf8_row(s.spanish, 19),
              std::string(7, ' ') + "Enter: inicio de año estándar (Sahagún), o 1 para elegir otro");
}

TEST(SpanishScreens, MainMenuNamesTheRuleOnItsLastRow) {
    const BothLanguages s = both({{""}, ""});
    expect_same_frame(s);
    const char* menu[] = {"opciones:", "", "1. calendario", "2. análisis del día",
                          "3. números, signos y trecenas", "4. horas del día y de la noche", "",
                          "¿opción?"};
    for (int row = 1; row <= 8; ++row) EXPECT_EQ(utf8_row(s.spanish, row), menu[row - 1]);
    EXPECT_EQ(utf8_row(s.spanish, 25), "año nuevo: 2 feb (Sahagún)");
}

TEST(SpanishScreens, YearStartDialogueKeepsItsChoicesInOneColumn) {
    const BothLanguages s = both({{"1", "3", "12"}, "24"});
    expect_same_frame(s);
    const char* rows[] = {"inicio del año:  0=Sahagún (2 feb)", "                 1=Durán (1 mar)",
                          "                 2=Vaillant (12 feb)", "                 3=Propio",
                          "                 4=Caso",
                          "¿opción? 3", "(propio) primer día del año:", "¿mes? 12", "¿día? 24"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(utf8_row(s.spanish, 16 + i), rows[i]) << i;
    const BothLanguages menu = both({{"1", "3", "12", "24", ""}, ""});
    EXPECT_EQ(utf8_row(menu.spanish, 25), "año nuevo: 24 dic (propio)");
    const BothLanguages caso = both({{"1", "4"}, ""});
    expect_same_frame(caso);
    EXPECT_EQ(utf8_row(caso.spanish, 25), "correlación: Caso (sin día fijo de año nuevo)");
}

TEST(SpanishScreens, DateEntryAsksInSpanishAndRefusesInSpanish) {
    const BothLanguages s = both({{"", "2", "1939", "1990", "7"}, ""});
    expect_same_frame(s);
    EXPECT_EQ(utf8_row(s.spanish, 10), "con Enter quedan los valores de la fecha de la computadora");
    EXPECT_EQ(utf8_row(s.spanish, 14), "¿año? 1939");
    EXPECT_EQ(utf8_row(s.spanish, 16), "Este programa no sirve para fechas anteriores a enero de 1940");
    EXPECT_EQ(utf8_row(s.spanish, 18), "¿año? 1990");
    EXPECT_EQ(utf8_row(s.spanish, 19), "¿mes? 7");
    EXPECT_EQ(utf8_row(s.spanish, 20), "¿día?");
    const BothLanguages late = both({{"", "2", "2100"}, ""});
    expect_same_frame(late);
    EXPECT_EQ(utf8_row(late.spanish, 16),
              "Este programa no sirve para fechas posteriores a diciembre de 2099");
}

TEST(SpanishScreens, DayAnalysisKeepsTheCountInItsColumns) {
    // 1 acatl (13 reed) on a ceremony day, and a day of the Nemontemi.
    for (const Script& script : {Script{{"", "2", "2024", "6", "15"}, ""},
                                 Script{{"", "2", "2024", "1", "29"}, ""},
                                 Script{{"", "2", "2025", "1", "30"}, ""}}) {
        const BothLanguages s = both(script);
        expect_same_frame(s);
        // The sign's number follows its meaning, wherever that ends.
        expect_same_digits(s, 2, 3, 22);
        for (int column : {2, 23}) {
            const auto at = static_cast<std::size_t>(column - 1);
            const std::string english = s.english.row_text(2).substr(at, 12);
            EXPECT_EQ(s.spanish.row_text(2).substr(at, 12), english) << column;
        }
        EXPECT_EQ(utf8_row(s.spanish, 25),
                  "opciones: X salir, R reiniciar, M menú, P día anterior, N día siguiente, O mes");
    }
    const BothLanguages june = both({{"", "2", "2024", "6", "15"}, ""});
    const char* rows[] = {"fecha: 15 jun 2024", " yei                  malinalli",
                          "  3                   hierba #12",
                          "día 15 de la veintena Tecuilhuitontli", "en honor de Uixtocihuatl", "",
                          "señor del día - Patecatl", "", "trecena de 1 itzcuintli",
                          "señor de la trecena - Xipe Totec"};
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(utf8_row(june.spanish, row), rows[row - 1]);
}

TEST(SpanishScreens, DayAnalysisOfTheNemontemiAndOfACeremony) {
    const BothLanguages nemontemi = both({{"", "2", "2025", "1", "30"}, ""});
    EXPECT_EQ(utf8_row(nemontemi.spanish, 4), "los nemontemi - los cinco días aciagos");
    const BothLanguages leap = both({{"", "2", "2025", "2", "1"}, ""});
    expect_same_frame(leap);
    EXPECT_EQ(utf8_row(leap.spanish, 1), "fecha: 1 feb 2025");
    EXPECT_EQ(utf8_row(leap.spanish, 2), "día 366 del año solar - fuera de la cuenta");
    // The ceremonies of December 2 and 13, 2024.
    const BothLanguages unknown = both({{"", "2", "2024", "12", "2"}, ""});
    expect_same_frame(unknown);
    EXPECT_EQ(utf8_row(unknown.spanish, 12), "día de ceremonia movible");
    EXPECT_EQ(utf8_row(unknown.spanish, 13), "en honor de (desconocido)");
    const BothLanguages known = both({{"", "2", "2024", "12", "13"}, ""});
    EXPECT_EQ(utf8_row(known.spanish, 13), "en honor de Tezcatlipoca y Omacatl");
}

TEST(SpanishScreens, MonthCalendarKeepsItsGridAndCells) {
    // December 2024: festival days, a month start and two ceremonies; June 2024 holds today.
    for (const Script& script : {Script{{"", "1", "2024", "12"}, ""},
                                 Script{{"", "1", "2024", "6"}, ""},
                                 Script{{"", "1", "2024", "2"}, ""}}) {
        const BothLanguages s = both(script);
        expect_same_frame(s);
        expect_same_digits(s, 1, 24);
        // Every cell of the grid, right of the list of twenty-day months, holds the same
        // number and sign, but for the marks "FD" and "day"; so do the cells below it, left of
        // the list of ceremonies.
        for (int row = 3; row <= 24; ++row) {
            for (int column = 12; column <= (row <= 18 ? screen_columns : 33); ++column) {
                const std::uint8_t english = s.english.cell(row, column).character;
                if (!std::islower(english) || english == 'd' || english == 'a' || english == 'y') {
                    continue;
                }
                EXPECT_EQ(s.spanish.cell(row, column).character, english)
                    << "row " << row << " column " << column;
            }
        }
        EXPECT_EQ(utf8_row(s.spanish, 25),
                  "opciones: X salir, M menú, P mes anterior, N mes siguiente, D análisis del día");
    }
    const BothLanguages december = both({{"", "1", "2024", "12"}, ""});
    EXPECT_EQ(utf8_row(december.spanish, 1), "dic 2024");
    EXPECT_EQ(utf8_row(december.spanish, 2),
              "               dom     lun      mar      mié      jue      vie     sáb");
    EXPECT_EQ(utf8_row(december.spanish, 3).substr(0, 10), "  veintena");
    int festival_days = 0;
    for (int row = 3; row <= 18; ++row) {
        for (std::size_t at = december.english.row_text(row).find("FD"); at != std::string::npos;
             at = december.english.row_text(row).find("FD", at + 1)) {
            EXPECT_EQ(december.spanish.row_text(row).substr(at, 2), "Fi") << row;
            ++festival_days;
        }
    }
    EXPECT_EQ(festival_days, 2);
    EXPECT_EQ(utf8_row(december.spanish, 19).substr(33), "☼ ceremonia movible de (desconocido)");
    EXPECT_EQ(utf8_row(december.spanish, 20).substr(33),
              "§ ceremonia movible de Tezcatlipoca y Omacatl");
}

// The Nemontemi has no patron: its row of the list stays blank, never the catalogue's header
// that an empty text looked up would give.
TEST(SpanishScreens, MonthCalendarListsTheNemontemiWithoutAPatron) {
    int listed = 0;
    for (const char* month : {"1", "2"}) {
        const BothLanguages s = both({{"", "1", "2024", month}, ""});
        for (int row = 1; row <= screen_rows; ++row) {
            EXPECT_EQ(utf8_row(s.spanish, row).find("Project-Id"), std::string::npos)
                << "row " << row << ": " << utf8_row(s.spanish, row);
            if (cells(s.spanish, row, 1, 11) != "Nemontemi  ") continue;
            ++listed;
            EXPECT_EQ(cells(s.spanish, row + 1, 1, 11), std::string(11, ' ')) << month;
            EXPECT_EQ(cells(s.english, row + 1, 1, 11), std::string(11, ' ')) << month;
        }
    }
    EXPECT_GT(listed, 0);
}

TEST(SpanishScreens, MonthCalendarShowsTheLeapDayInItsCell) {
    const BothLanguages s = both({{"", "1", "2025", "2"}, ""});
    expect_same_frame(s);
    bool found = false;
    for (int row = 1; row <= 24; ++row) {
        const std::size_t at = s.english.row_text(row).find("leap day");
        if (at == std::string::npos) continue;
        found = true;
        EXPECT_EQ(s.spanish.row_text(row).substr(at, 7), "d\xa1" "a 366");
    }
    EXPECT_TRUE(found);
}

TEST(SpanishScreens, WeekBrowserKeepsItsColumnsAndFrames) {
    for (const Script& script : {Script{{"", "3"}, ""}, Script{{"", "3"}, "nnn"},
                                 Script{{"", "3"}, "c"}}) {
        const BothLanguages s = both(script);
        expect_same_frame(s);
        expect_same_digits(s, 1, 24);
        // The twenty signs from column 38, the thirteen numbers' names from column 3.
        for (int row = 4; row <= 23; ++row) {
            expect_same_text(s, row, 38, s.english.row_text(row).substr(37, 14));
            if (row <= 16) expect_same_text(s, row, 3, s.english.row_text(row).substr(2, 17));
        }
    }
    const BothLanguages s = both({{"", "3"}, ""});
    EXPECT_EQ(cells(s.spanish, 2, 1, 70),
              "  números nahuas    traducción        signos       traducción/signo # ");
    EXPECT_EQ(cells(s.spanish, 4, 54, 8), "lagarto ");
    EXPECT_EQ(cells(s.spanish, 19, 11, 22), "Trecena de 1 cipactli ");
    EXPECT_EQ(cells(s.spanish, 21, 2, 29), "opciones: P trecena anterior ");
    EXPECT_EQ(cells(s.spanish, 22, 12, 20), "N trecena siguiente ");
    EXPECT_EQ(cells(s.spanish, 23, 12, 17), "C elegir trecena ");
    EXPECT_EQ(utf8_row(s.spanish, 25).substr(27), "M para volver al menú");
    const BothLanguages choose = both({{"", "3"}, "c5\rx\r"});
    expect_same_frame(choose);
    EXPECT_EQ(cells(choose.spanish, 21, 2, 11), "¿número? 5 ");
    EXPECT_EQ(cells(choose.spanish, 23, 2, 12), "¿signo #?   ");
    // A line that is not a number is answered with what to type, inside the prompts' area.
    EXPECT_EQ(cells(choose.spanish, 24, 2, 30), "Escriba un número del 1 al 20 ");
    EXPECT_EQ(cells(choose.english, 24, 2, 17), "Redo from start  ");
}

TEST(SpanishScreens, HoursEntryAndTableKeepTheirColumns) {
    const BothLanguages entry = both({{"", "4", "6", "40", "6", "48", "", ""}, ""});
    expect_same_frame(entry);
    EXPECT_EQ(utf8_row(entry.spanish, 1).substr(16), "HORAS MESOAMERICANAS EN HORAS MODERNAS");
    EXPECT_EQ(utf8_row(entry.spanish, 7), "¿HORA DE LA SALIDA DEL SOL? 6");
    EXPECT_EQ(utf8_row(entry.spanish, 15), "¿HORA DE LA SALIDA DEL SOL DE MAÑANA?");
    EXPECT_EQ(utf8_row(entry.spanish, 21), "SALIDA DEL SOL DE MAÑANA -   6 : 40 AM");
    EXPECT_EQ(utf8_row(entry.spanish, 23), "¿ES CORRECTO (S/N)?");
    const BothLanguages refused = both({{"", "4", "13"}, ""});
    expect_same_frame(refused);
    EXPECT_EQ(utf8_row(refused.spanish, 9), "EL VALOR DEBE SER DE 1 A 12");

    const BothLanguages table = both({{"", "4", "6", "40", "6", "48", "", "", "Y"}, ""});
    expect_same_frame(table);
    expect_same_digits(table, 1, 25);
    // The rulers from columns 18 and 58, under their headings.
    for (int row = 5; row <= 21; ++row) {
        for (int column : {18, 58}) {
            expect_same_text(table, row, column, testing::text_at(table.english, row, column, 21));
        }
    }
    EXPECT_EQ(utf8_row(table.spanish, 2),
              "         HORAS DIURNAS                          HORAS NOCTURNAS");
    EXPECT_EQ(utf8_row(table.spanish, 3),
              "    INICIO  HORA   SEÑOR                    INICIO  HORA   SEÑOR");
    EXPECT_EQ(utf8_row(table.spanish, 23), "Presione M para volver al menú o X para salir");
    // Drawn alone, the table keeps its title on row 1.
    const SpanishMessages spanish;
    Session alone;
    alone.console.set_mode(Layout::cells_8x14);
    draw_hour_table(alone.console, divide_hours(SunTimes{6, 40, 6, 48, 6, 40}));
    EXPECT_EQ(utf8_row(alone.screen(), 1).substr(14), "LAS HORAS DIURNAS Y NOCTURNAS Y SUS SEÑORES");
}

// The Spanish question shows S and takes it, in either case, as the English takes Y; Y and N
// are still taken, and a letter of neither asks again.
TEST(SpanishScreens, TheHoursQuestionTakesSForYes) {
    const std::vector<std::string> six = {"", "4", "6", "40", "6", "48", "", ""};
    const auto spanish_after = [&](std::vector<std::string> answers) {
        Script script{six, ""};
        for (std::string& answer : answers) script.lines.push_back(std::move(answer));
        const SpanishMessages spanish;
        return run_script(script);
    };
    const ScreenModel table = both({{"", "4", "6", "40", "6", "48", "", "", "Y"}, ""}).spanish;
    for (const char* yes : {"S", "s", "Y", "y"}) {
        const ScreenModel answered = spanish_after({yes});
        for (int row = 1; row <= screen_rows; ++row) {
            EXPECT_EQ(answered.row_text(row), table.row_text(row)) << yes << " row " << row;
        }
    }
    // A refused answer asks again below it; S then takes the same table.
    const ScreenModel asked_again = spanish_after({"x", "S"});
    EXPECT_EQ(utf8_row(asked_again, 2), utf8_row(table, 2));
    const ScreenModel unanswered = spanish_after({"x"});
    EXPECT_EQ(utf8_row(unanswered, 22), "¿ES CORRECTO (S/N)? x");
    EXPECT_EQ(utf8_row(unanswered, 24), "¿ES CORRECTO (S/N)?");
    // N asks the six values again, below what stands.
    const ScreenModel again = spanish_after({"n"});
    int last = screen_rows;
    while (last > 1 && again.row_text(last).empty()) --last;
    EXPECT_EQ(utf8_row(again, last), "¿HORA DE LA SALIDA DEL SOL?");
    EXPECT_EQ(utf8_row(again, last - 2), "¿ES CORRECTO (S/N)? n");
    // In English, S is no answer.
    Script english{six, ""};
    english.lines.push_back("S");
    const ScreenModel english_screen = run_script(english);
    EXPECT_EQ(english_screen.row_text(22), "IS THIS CORRECT? (Y/N)? S");
    EXPECT_EQ(english_screen.row_text(24), "IS THIS CORRECT? (Y/N)?");
}

// A line that is not a number is answered in Spanish with what to type, with the range where
// the prompt asks for one; the English keeps its "Redo from start".
TEST(SpanishScreens, ALineThatIsNotANumberSaysWhatToType) {
    const BothLanguages hour = both({{"", "4", "seis"}, ""});
    EXPECT_EQ(utf8_row(hour.spanish, 8), "Escriba un número del 1 al 12");
    EXPECT_EQ(hour.english.row_text(8), "Redo from start");
    const BothLanguages minutes = both({{"", "4", "6", "x"}, ""});
    EXPECT_EQ(utf8_row(minutes.spanish, 9), "Escriba un número del 0 al 59");
    EXPECT_EQ(minutes.english.row_text(9), "Redo from start");
}

}  // namespace
}  // namespace quelvandor
