// Every fixed text that names a calendar value, looked up by the calendar's own numbers.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calendar/calendar_expects.hpp"
#include "calendar/day_count.hpp"
#include "i18n/marked.hpp"

namespace quelvandor {

// A month of the Gregorian year, as the table of abbreviations is read by it.
using GregorianMonth = CalendarValue<1, 12, struct GregorianMonthTag>;

// A table of texts read by the calendar value that names the row, so a row outside the table
// cannot be asked for; rows count from 1 as the values do.
template <typename Row>
class NameTable {
public:
    template <typename... Texts>
    constexpr explicit NameTable(Texts... texts) noexcept : texts_{std::string_view{texts}...} {
        static_assert(sizeof...(Texts) == Row::last, "one text for every row");
    }

    constexpr std::string_view operator[](Row row) const noexcept {
        return texts_[static_cast<std::size_t>(row.value() - 1)];
    }

private:
    std::array<std::string_view, Row::last> texts_;
};

// The English texts are marked for the catalogue and looked up where they are shown; the
// Nahuatl names are the same in every language. Several texts carry a leading or trailing blank that only shows where they are joined to
// another text.
struct NameTables {
    static constexpr NameTable<DaySign> sign_names{
        "cipactli",      // 1
        "ehecatl",       // 2
        "calli",         // 3
        "quetzpalin",    // 4
        "coatl",         // 5
        "miquiztli",     // 6
        "mazatl",        // 7
        "tochtli",       // 8
        "atl",           // 9
        "itzcuintli",    // 10
        "ozmatli",       // 11
        "malinalli",     // 12
        "acatl",         // 13
        "ocelotl",       // 14
        "cuauhtli",      // 15
        "cozcaquahtli",  // 16
        "ollin",         // 17
        "tecpatl",       // 18
        "quiahuitl",     // 19
        "xochitl",       // 20
    };

    static constexpr NameTable<DaySign> sign_translations{
        N_("water-monster"),  // 1
        N_("wind"),           // 2
        N_("house"),          // 3
        N_("lizard"),         // 4
        N_("snake"),          // 5
        N_("death"),          // 6
        N_("deer"),           // 7
        N_("rabbit"),         // 8
        N_("water"),          // 9
        N_("dog"),            // 10
        N_("monkey"),         // 11
        N_("grass"),          // 12
        N_("reed"),           // 13
        N_("jaguar"),         // 14
        N_("eagle"),          // 15
        N_("vulture"),        // 16
        N_("movement"),       // 17
        N_("flint knife"),    // 18
        N_("rain"),           // 19
        N_("flower"),         // 20
    };

    static constexpr NameTable<DayNumber> number_names{
        "ce",                // 1
        "ome",               // 2
        "yei",               // 3
        "nahui",             // 4
        "macuilli",          // 5
        "chicuace",          // 6
        "chicome",           // 7
        "chicuei",           // 8
        "chicunahui",        // 9
        "matlactli",         // 10
        "matlactlihuance",   // 11
        "matlactlihuanome",  // 12
        "matlactlihuanyei",  // 13
    };

    // Four characters a month, three for December, each its own text: the context tells "June"
    // and "July" from the months' whole names.
    static constexpr NameTable<GregorianMonth> month_abbreviations{
        // TRANSLATORS: a month's abbreviation, as the month screen's title and the date lines
        // show it: four cells, the shorter ones padded with blanks, December's three. One of
        // another length is shown as it is.
        NC_("month abbreviation", "Jan "),  // 1
        NC_("month abbreviation", "Feb "),  // 2
        NC_("month abbreviation", "Mar "),  // 3
        NC_("month abbreviation", "Apr "),  // 4
        NC_("month abbreviation", "May "),  // 5
        NC_("month abbreviation", "June"),  // 6
        NC_("month abbreviation", "July"),  // 7
        NC_("month abbreviation", "Aug "),  // 8
        NC_("month abbreviation", "Sept"),  // 9
        NC_("month abbreviation", "Oct "),  // 10
        NC_("month abbreviation", "Nov "),  // 11
        NC_("month abbreviation", "Dec"),   // 12
    };

    static constexpr NameTable<SolarMonth> solar_month_names{
        "Atlcoualco",         // 1
        "Tlacaxipeualitzli",  // 2
        "Tocoztontli",        // 3
        "Uei Tocoztli",       // 4
        "Toxcatl",            // 5
        "Etzalqualitzli",     // 6
        "Tecuilhuitontli",    // 7
        "Uei Tecuilhuitl",    // 8
        "Tlaxochimaco",       // 9
        "Xocotl Uetzi",       // 10
        "Ochpanitzli",        // 11
        "Teotl Eco",          // 12
        "Tepeilhuitl",        // 13
        "Quecholli",          // 14
        "Panquetzalitzli",    // 15
        "Atemozli",           // 16
        "Tititl",             // 17
        "Izcalli",            // 18
        "Nemontemi",          // 19
    };

    static constexpr NameTable<SolarMonth> month_patrons{
        N_("Tlaloc & Chalchihuitlicue"),  // 1
        "Xipe Totec",                     // 2
        N_("Tlaloc & Coatlicue"),         // 3
        N_("Cinteotl & Chicomecoatl"),    // 4
        "Tezcatlipoca",                   // 5
        N_("The Tlalocs & Quetzalcoatl"),     // 6
        "Uixtocihuatl",                   // 7
        "Xilonen",                        // 8
        N_("Huitzilopochtli & Yacatecutli"), // 9
        "Xiuhtecutli",                    // 10
        "Teteo Innan",                    // 11
        N_("The Arrival of the Gods"),        // 12
        N_("The Mountains"),                  // 13
        "Mixcoatl",                       // 14
        N_("Huitzilopochtli & Yacatecutli"), // 15
        N_("Tlaloc & Chalchihuitlicue"),  // 16
        "Ilamatecutli (Tonantzin)",       // 17
        "Xiuhtecutli",                    // 18
        "",                               // 19: the Nemontemi honour no one
    };

    // Rows 3 and 12 are never chosen by a ceremony but hold a text like row 8.
    static constexpr NameTable<CeremonyIndex> ceremony_patrons{
        "Tonatiuh",                // 1
        "Xochiquetzal",            // 2
        N_("the Cihuapipilti"),        // 3
        "Izquitecatl",             // 4
        N_("(unknown)"),               // 5
        "Quetzalcoatl",            // 6
        "Tezcatlipoca",            // 7
        N_("the Cihuapipilti"),        // 8
        N_("(unknown)"),               // 9
        N_("Tezcatlipoca & Omacatl"), // 10
        "Huitzilopochtli",         // 11
        N_("the Cihuapipilti"),        // 12
        "Xiuhtecutli",             // 13
        "Chalchihuitlicue",        // 14
    };

    static constexpr NameTable<DaySign> day_rulers{
        "Tonacatecutli",     // 1
        "Quetzalcoatl",      // 2
        "Tepeyollotl",       // 3
        "Huehuecoyotl",      // 4
        "Chalchihuitlicue",  // 5
        "Tecciztecatl",      // 6
        "Tlaloc",            // 7
        "Mayauel",           // 8
        "Xiuhtecutli",       // 9
        "Mictlantecutli",    // 10
        "Xochipilli",        // 11
        "Patecatl",          // 12
        "Tezcatlipoca",      // 13
        "Tlazolteotl",       // 14
        "Xipe Totec",        // 15
        "Itzpapalotl",       // 16
        "Xolotl",            // 17
        "Tezcatlipoca",      // 18
        "Chantico",          // 19
        "Xochiquetzal",      // 20
    };

    // Indexed by the sign of the day numbered 1 that opens a thirteen-day week.
    static constexpr NameTable<DaySign> week_rulers{
        "Tonacatecutli",        // 1
        "Chantico",             // 2
        "Itzpapalotl",          // 3
        "Itzlacoliuhqui",       // 4
        "Xiuhtecutli",          // 5
        "Tecciztecatl",         // 6
        "Tepeyollotl",          // 7
        N_("Xiuhtecutli & Itzli"), // 8
        "Chalchiuhtotolin",     // 9
        "Xipe Totec",           // 10
        "Patecatl",             // 11
        "Mayauel",              // 12
        "Chalchihuitlicue",     // 13
        "Quetzalcoatl",         // 14
        "Xochiquetzal",         // 15
        "Xolotl",               // 16
        "Tlazolteotl",          // 17
        "Mictlantecutli",       // 18
        "Tlaloc",               // 19
        "Huehuecoyotl",         // 20
    };
};

// Whether the table records the deity a moveable ceremony honours: for two ceremonies it holds
// "(unknown)", the text the screens show, and no name.
constexpr bool ceremony_patron_recorded(CeremonyIndex index) noexcept {
    return NameTables::ceremony_patrons[index] != std::string_view("(unknown)");
}

static_assert(ceremony_patron_recorded(CeremonyIndex{1}) &&
              !ceremony_patron_recorded(CeremonyIndex{5}) &&
              !ceremony_patron_recorded(CeremonyIndex{9}));

// The English text of a key marked by NC_(): what follows the context.
constexpr std::string_view english_of_key(std::string_view key) noexcept {
    return key.substr(key.find('\004') + 1);
}

// Abbreviation of a Gregorian month 1..12: four characters, the three-letter names padded with
// one blank, except December's "Dec".
constexpr std::string_view month_abbreviation(int month) noexcept {
    return english_of_key(NameTables::month_abbreviations[GregorianMonth{month}]);
}

static_assert(month_abbreviation(1) == "Jan " && month_abbreviation(6) == "June");
static_assert(month_abbreviation(5) == "May " && month_abbreviation(9) == "Sept");
static_assert(month_abbreviation(12) == "Dec");

}  // namespace quelvandor
