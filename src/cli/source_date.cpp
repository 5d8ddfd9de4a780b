// Reading SOURCE_DATE_EPOCH strictly: decimal digits only, up to the last second of year 9999.
#include "cli/source_date.hpp"

#include <algorithm>
#include <string>

#include "calendar/ascii_text.hpp"
#include "calendar/failure.hpp"
#include "i18n/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

std::time_t source_date_or(const CommandContext& context, std::time_t otherwise) {
    const std::string& epoch = context.source_date_epoch;
    if (epoch.empty()) return otherwise;
    const bool digits = std::all_of(epoch.begin(), epoch.end(), is_ascii_digit);
    if (!digits) {
        throw Failure::refusal(format_message(_("SOURCE_DATE_EPOCH '%s' is not a count of seconds since "
                                          "1970"),
                                        {printable_ascii(epoch, 40)}));
    }
    // Leading zeros aside, more digits than the last second has are past it too.
    const std::size_t significant = std::min(epoch.find_first_not_of('0'), epoch.size() - 1);
    const std::string seconds = epoch.substr(significant);
    if (seconds.size() > 12 || std::stoll(seconds) > latest_stamp) {
        throw Failure::refusal(format_message(_("SOURCE_DATE_EPOCH '%s' is after 9999-12-31T23:59:59Z, "
                                          "the last time a file can be stamped with"),
                                        {printable_ascii(epoch, 40)}));
    }
    return static_cast<std::time_t>(std::stoll(seconds));
}

}  // namespace quelvandor
