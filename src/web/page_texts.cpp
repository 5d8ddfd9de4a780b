// The page's own words, marked for the catalogue: the page looks them up in the JSON made from
// it, as the library looks up its own.
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

[[maybe_unused]] constexpr const char* page_texts[] = {
    N_("The Quelvandor"),
    N_("The Aztec calendar"),
    N_("Day"),
    N_("Month"),
    N_("Compare"),
    N_("Find"),
    N_("Rule"),
    N_("Custom new year's day"),
    N_("New year's day (MM-DD)"),
    N_("Language"),
    N_("Previous day"),
    N_("Next day"),
    N_("Previous month"),
    N_("Next month"),
    N_("The count"),
    N_("Sign"),
    N_("Day of the twenty-day month"),
    N_("Year bearer"),
    N_("Week (trecena)"),
    N_("Lord of the week"),
    N_("Lord of the day"),
    N_("Ceremony"),
    N_("none"),
    N_("The uncounted day"),
    N_("This day is not counted under this rule."),
    N_("Every correlation on one date"),
    N_("Correlation"),
    N_("Number"),
    N_("Twenty-day month"),
    N_("Day of the month"),
    N_("only with a ceremony"),
    N_("From (YYYY-MM-DD)"),
    N_("Search backward"),
    N_("How many"),
    N_("Search"),
    N_("Dates found"),
    N_("Loading..."),
    N_("Mon"),
    N_("Tue"),
    N_("Wed"),
    N_("Thu"),
    N_("Fri"),
    N_("Sat"),
    N_("Sun"),
    N_("Swipe or use the arrow keys to step a day."),
    // TRANSLATORS: before the correlations whose dates begin after the date compared, or end
    // before it.
    N_("Their dates do not reach this one"),
};

}  // namespace
}  // namespace quelvandor
