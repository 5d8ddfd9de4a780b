/*
 * Searches for the days that carry the fields asked for and prints them one to a line or as JSON.
 * read_find turns the typed texts into a query, a start, a direction and a count, under one choice
 * of rule and calendar. print then runs the search and formats its dates, and hands the search's
 * note back beside the output in both formats.
 */
#include "cli/commands/find.hpp"

#include <string_view>
#include <vector>

#include "calendar/date_texts.hpp"
#include "calendar/day_place.hpp"
#include "cli/commands/parsed_command.hpp"
#include "cli/commands/shared_values.hpp"
#include "i18n/translate.hpp"
#include "console/cell_view.hpp"
#include "formats/day_json.hpp"
#include "formats/found_days.hpp"
#include "formats/name_lookup.hpp"
#include "formats/typed_values.hpp"
#include "formats/text_columns.hpp"
#include "reports/day_words.hpp"

namespace quelvandor {
namespace {

constexpr auto find_shapes = shapes_of(find_options);

// A found date as a line: the date, the count, the day of the twenty-day month and the
// ceremony, in columns.
std::string found_line(GregorianDate date, const Correlation& correlation, DateCalendar calendar,
                       Glyphs glyphs) {
    // Where each column begins: the count after the date, the day of the twenty-day month after
    // the longest count, the ceremony after the longest month's name.
    constexpr std::size_t count_column = 12;
    // The columns begin at 0, 12, 30 and 52, as 12 + 18 = 30 and 30 + 22 = 52. Each start is built
    // on the one before, so widening a column moves those after it.
    constexpr std::size_t solar_column = count_column + 18;
    constexpr std::size_t ceremony_column = solar_column + 22;
    const DayWords words = day_words(place_of_day(date, correlation));
    return text_for(in_columns({{0, written_date(date, calendar)},
                                {count_column, words.count},
                                {solar_column, words.solar},
                                {ceremony_column, words.ceremony}}),
                    glyphs) +
           "\n";
}

}  // namespace

const CommandEntry find_command{
    "find", N_("The next dates that carry every field given (strictly after --from)"),
    N_("Example: quelvandor find --number 1 --sign acatl --count 3"), find_shapes,
    &run_with<FindOptions, find_options, read_find>};

FindRequest read_find(const FindOptions& typed, const CommandContext& context) {
    const CountChoice choice = count_choice(typed.rule, typed.anchor, typed.calendar);
    // The query takes the same reading as --from does, because --same-as is a date too and both
    // have to be read in one calendar.
    const DayQuery query = typed_day_query(
        {typed.number, typed.sign, typed.solar_month, typed.month_day, typed.same_as,
         typed.ceremony},
        choice.rule, choice.reading());
    const GregorianDate from = !typed.from ? supported_today(context, choice.reading())
                                           : parse_date(*typed.from, "--from", choice.reading());
    // The upper limit is asked of the rule, so the rule must be chosen first. The lower limit of 1
    // keeps out a search for no dates.
    const int count = !typed.count ? 1
                                   : parse_whole_number(*typed.count, "--count", 1,
                                                        most_found_days(choice.rule));
    const SearchDirection direction =
        typed.previous ? SearchDirection::backward : SearchDirection::forward;
    return {query, from, direction, count, choice.rule, choice.calendar, typed.json};
}

Printed print(const FindRequest& request, const CommandContext& context) {
    const Rule rule = request.rule;
    const FoundDays found = found_days(request.query, rule, request.calendar, request.from,
                                       request.direction, request.count);
    if (request.json) {
        // The JSON is given the count asked for as well as the dates, since fewer may have been
        // found.
        return {json_text(found_days_json(found, rule, request.calendar, request.count)),
                found.note};
    }
    std::string text;
    // The lines keep the order of the search; nothing is sorted here.
    for (const GregorianDate date : found.dates) {
        text += found_line(date, rule.correlation(), request.calendar, context.glyphs);
    }
    return {text, found.note};
}

}  // namespace quelvandor
