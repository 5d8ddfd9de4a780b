// Reading SOURCE_DATE_EPOCH strictly: decimal digits only.
#include "cli/source_date.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "cli/usage_error.hpp"
#include "console/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

std::time_t source_date_or(const CommandContext& context, std::time_t otherwise) {
    const std::string& epoch = context.source_date_epoch;
    if (epoch.empty()) return otherwise;
    const bool digits = epoch.size() <= 12 && std::all_of(epoch.begin(), epoch.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (!digits) {
        throw UsageError(format_message(_("SOURCE_DATE_EPOCH '%s' is not a count of seconds since "
                                          "1970"),
                                        {printable_ascii(epoch, 40)}));
    }
    return static_cast<std::time_t>(std::stoll(epoch));
}

}  // namespace quelvandor
