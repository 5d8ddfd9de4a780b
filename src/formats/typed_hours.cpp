/*
 * Decides from which options are present, never from their contents, whether the hours come from
 * typed times (false) or from a place (true), and throws a refusal when the two are mixed or
 * incomplete.
 */
#include "formats/typed_hours.hpp"

#include "calendar/failure.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

bool hours_of_place(const TypedHours& typed) {
    if (!typed.at) {
        if (typed.date || typed.zone) {
            throw Failure::refusal(_("--date and --tz go with --at LAT,LON"));
        }
        // Both times are required; next_sunrise may be missing, and alone it is not enough.
        if (!typed.sunrise || !typed.sunset) {
            throw Failure::refusal(_("hours needs --sunrise and --sunset, or --at LAT,LON"));
        }
        return false;
    }
    if (typed.sunrise || typed.sunset || typed.next_sunrise) {
        throw Failure::refusal(_("--at works the times out itself; it cannot go with --sunrise, "
                           "--sunset or --next-sunrise"));
    }
    return true;
}

}  // namespace quelvandor
