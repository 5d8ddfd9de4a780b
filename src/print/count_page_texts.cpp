// The count page's phrases, one literal each.
#include "print/count_page_texts.hpp"

#include <array>

#include "calendar/calendar_expects.hpp"
#include "calendar/name_tables.hpp"
#include "i18n/translate.hpp"
#include "print/page_texts.hpp"

namespace quelvandor {

std::string CountPageTexts::title(int year) {
    // TRANSLATORS: the heading of the page of the whole count: %s the Gregorian year.
    return filled(_("The 260-day count in %s"), {std::to_string(year)});
}

std::string CountPageTexts::reading() {
    return _("Each day the count goes one row down and one column right, from row 20 to row 1 "
             "and from 13 to 1.");
}

std::string CountPageTexts::numbers_heading() { return C_("count page", "Number"); }

std::string CountPageTexts::signs_heading() { return C_("count page", "Sign"); }

std::string CountPageTexts::week_start_legend() {
    return _("Shaded and framed: the first day of a thirteen-day week, with its lord");
}

std::string CountPageTexts::dots_legend() {
    return _("The number in dots, as the codices write it");
}

std::string CountPageTexts::uncounted_legend(GregorianDate uncounted_day) {
    // TRANSLATORS: %s a short date ("Feb 1").
    return filled(_("%s is the uncounted leap day: no number, no sign, in no cell"),
                  {short_date(uncounted_day.month, uncounted_day.day)});
}

std::string CountPageTexts::short_date(int month, int day) {
    static constexpr std::array<const char*, 12> months{
        NC_("short month", "Jan"), NC_("short month", "Feb"), NC_("short month", "Mar"),
        NC_("short month", "Apr"), NC_("short month", "May"), NC_("short month", "Jun"),
        NC_("short month", "Jul"), NC_("short month", "Aug"), NC_("short month", "Sep"),
        NC_("short month", "Oct"), NC_("short month", "Nov"), NC_("short month", "Dec")};
    calendar_expects(1 <= month && month <= 12);
    const char* key = months[static_cast<std::size_t>(month - 1)];
    // The English text ends where the key does, with its NUL.
    const char* name = translated_in(key, english_of_key(key).data());
    // TRANSLATORS: a date in a cell of the count's page: %1$s the month's short name, %2$s the
    // day ("Jan 5").
    return filled(C_("short date", "%1$s %2$s"), {name, std::to_string(day)});
}

}  // namespace quelvandor
