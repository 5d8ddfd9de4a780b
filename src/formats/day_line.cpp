#include "formats/day_line.hpp"

#include <array>
#include <string_view>

#include "calendar/date_texts.hpp"
#include "calendar/day_numbers.hpp"
#include "formats/text_columns.hpp"
#include "i18n/translate.hpp"
#include "reports/day_words.hpp"

namespace quelvandor {
namespace {

// Where each column begins: two blanks after the longest text of the one before it
// ("Wednesday", "13 cozcaquahtli", "20 Tlacaxipeualitzli").
constexpr std::size_t weekday_column = 12;
constexpr std::size_t count_column = weekday_column + 11;
constexpr std::size_t solar_column = count_column + 17;
constexpr std::size_t bearer_column = solar_column + 22;

// By weekday_of: 0 is Monday.
constexpr std::array<const char*, 7> weekday_names{N_("Monday"),   N_("Tuesday"), N_("Wednesday"),
                                                   N_("Thursday"), N_("Friday"),  N_("Saturday"),
                                                   N_("Sunday")};

// The bytes of a UTF-8 text beyond its characters: the columns after it move on by as many,
// so that they stand where they would in characters.
std::size_t extra_bytes(std::string_view text) {
    std::size_t extra = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) ++extra;
    }
    return extra;
}

}  // namespace

std::string day_line(GregorianDate date, const Correlation& correlation, DateCalendar calendar) {
    const DayPlace place = place_of_day(date, correlation);
    const std::string_view weekday =
        _(weekday_names[static_cast<std::size_t>(weekday_of(date))]);
    const std::size_t shift = extra_bytes(weekday);
    const std::string bearer = place.year_bearer ? count_words(*place.year_bearer) : "-";
    const std::string iso = written_date(date, calendar);
    if (place.uncounted) {
        // TRANSLATORS: twenty cells at most, in the column of the twenty-day month.
        const std::string_view solar = C_("table", "uncounted leap day");
        return in_columns({{0, iso},
                           {weekday_column, weekday},
                           {count_column + shift, "-"},
                           {solar_column + shift, solar},
                           {bearer_column + shift + extra_bytes(solar), bearer}});
    }
    const DayWords words = day_words(place);
    return in_columns({{0, iso},
                       {weekday_column, weekday},
                       {count_column + shift, words.count},
                       {solar_column + shift, words.solar},
                       {bearer_column + shift, bearer}});
}

}  // namespace quelvandor
