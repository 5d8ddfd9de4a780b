// Local time through Howard Hinnant's date/tz, reading the system's tz database, and its
// POSIX rules for a TZ variable the database does not name.
#include "cli/local_time.hpp"

#include <date/date.h>
#include <date/tz.h>

// ptz.h names hh_mm_ss once where both date's and C++20's std::chrono are in scope, which a
// C++20 compiler rejects as ambiguous, and once as date::hh_mm_ss. Date's own is meant both
// times; a name only date has, standing for it, reads right in both places.
namespace date {
template <class Duration>
using ptz_hh_mm_ss = hh_mm_ss<Duration>;
}  // namespace date
#define hh_mm_ss ptz_hh_mm_ss
#include <date/ptz.h>
#undef hh_mm_ss

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <variant>

#include "cli/usage_error.hpp"
#include "console/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {

class LocalZone::Rules {
public:
    Rules(std::string name, const date::time_zone* zone) : name_(std::move(name)), zone_(zone) {}
    Rules(std::string name, Posix::time_zone zone)
        : name_(std::move(name)), zone_(std::move(zone)) {}

    const std::string& name() const noexcept { return name_; }

    std::chrono::seconds offset_at(std::chrono::sys_seconds instant) const {
        return std::visit([&](const auto& zone) { return zone->get_info(instant).offset; },
                          zone_);
    }

    std::chrono::seconds offset_at(date::local_seconds local) const {
        // Unique, or for a skipped or repeated time the offset in force before it.
        return std::visit([&](const auto& zone) { return zone->get_info(local).first.offset; },
                          zone_);
    }

private:
    std::string name_;
    std::variant<const date::time_zone*, Posix::time_zone> zone_;
};

namespace {


// The Debian tzdata files that date/tz reads; a TZ path into them names a zone.
constexpr std::string_view database_folder = "/usr/share/zoneinfo/";
constexpr std::string_view system_zone_file = "/etc/localtime";

std::string quoted(std::string_view text) { return quoted_printable(text, 60); }

const date::time_zone* database_zone(std::string_view name) {
    try {
        return date::locate_zone(name);
    } catch (const std::runtime_error&) {
        return nullptr;  // unknown to the database, or no database at all
    }
}

std::shared_ptr<const LocalZone::Rules> system_rules() {
    const date::time_zone* zone = nullptr;
    try {
        zone = date::current_zone();
    } catch (const std::runtime_error&) {
    }
    if (zone == nullptr) {
        throw UsageError(
            _("cannot tell this system's time zone: name one with --tz or TZ, such as "
              "America/Mexico_City"));
    }
    return std::make_shared<const LocalZone::Rules>(std::string(zone->name()), zone);
}

// Whether a POSIX TZ text names a daylight saving time after its standard time's name and
// offset ("EST5EDT") but gives no rule for it (",M3.2.0,M11.1.0"). The C library then borrows
// the rules of some default zone; there is no honest reading of it.
bool daylight_time_without_rule(std::string_view posix) {
    std::size_t at = 0;
    if (at < posix.size() && posix[at] == '<') {
        at = posix.find('>');
        at = at == std::string_view::npos ? posix.size() : at + 1;
    } else {
        while (at < posix.size() && std::isalpha(static_cast<unsigned char>(posix[at]))) ++at;
    }
    while (at < posix.size() &&
           (std::isdigit(static_cast<unsigned char>(posix[at])) || posix[at] == '+' ||
            posix[at] == '-' || posix[at] == ':')) {
        ++at;
    }
    const std::string_view daylight = posix.substr(at);
    return !daylight.empty() && daylight.find(',') == std::string_view::npos;
}

std::shared_ptr<const LocalZone::Rules> posix_rules(std::string_view tz, std::string_view posix) {
    std::optional<Posix::time_zone> zone;
    // TRANSLATORS: %s the TZ variable's value, in quotes.
    try {
        zone.emplace(std::string(posix));
    } catch (const std::runtime_error&) {
        throw UsageError(format_message(_("the TZ variable %s is neither a zone of the tz database "
                                          "nor a POSIX rule; name a zone with --tz, such as "
                                          "America/Mexico_City"),
                                        {quoted(tz)}));
    }
    if (daylight_time_without_rule(posix)) {
        throw UsageError(format_message(_("the TZ variable %s names a daylight saving time without "
                                          "the rule for it; name a zone with --tz, such as "
                                          "America/Mexico_City"),
                                        {quoted(tz)}));
    }
    return std::make_shared<const LocalZone::Rules>(std::string(posix), std::move(*zone));
}

}  // namespace

LocalZone LocalZone::named(std::string_view name) {
    const date::time_zone* zone = database_zone(name);
    if (zone == nullptr) {
        throw UsageError(format_message(_("unknown time zone %s: --tz takes a zone of the tz "
                                          "database, such as America/Mexico_City"),
                                        {quoted(name)}));
    }
    return LocalZone(std::make_shared<const Rules>(std::string(zone->name()), zone));
}

LocalZone LocalZone::from_tz_variable(std::optional<std::string_view> tz) {
    if (!tz) return LocalZone(system_rules());
    // As the C library does: a leading colon is dropped, then a file of the database is
    // tried before a POSIX rule.
    std::string_view value = *tz;
    if (!value.empty() && value.front() == ':') value.remove_prefix(1);
    if (value.empty()) return named("Etc/UTC");
    if (value.front() == '/') {
        if (value == system_zone_file) return LocalZone(system_rules());
        if (value.starts_with(database_folder)) {
            if (const date::time_zone* zone = database_zone(value.substr(database_folder.size()))) {
                return LocalZone(std::make_shared<const Rules>(std::string(zone->name()), zone));
            }
        }
        throw UsageError(format_message(_("the TZ variable %s names a file outside the tz "
                                          "database; name a zone with --tz, such as "
                                          "America/Mexico_City"),
                                        {quoted(*tz)}));
    }
    if (const date::time_zone* zone = database_zone(value)) {
        return LocalZone(std::make_shared<const Rules>(std::string(zone->name()), zone));
    }
    return LocalZone(posix_rules(*tz, value));
}

LocalZone LocalZone::from_environment() {
    const char* tz = std::getenv("TZ");
    return from_tz_variable(tz == nullptr ? std::nullopt : std::optional<std::string_view>(tz));
}

const std::string& LocalZone::name() const noexcept { return rules_->name(); }

LocalMinute LocalZone::local_minute(std::chrono::sys_seconds instant) const {
    using namespace std::chrono;
    // Half a minute up and down to the minute: the nearest minute, a half rounded up.
    const auto minute = floor<minutes>(instant + 30s);
    const auto local = sys_seconds{minute} + rules_->offset_at(sys_seconds{minute});
    const auto day = floor<days>(local);
    return {from_sys_days(day), static_cast<int>(duration_cast<minutes>(local - day).count())};
}

GregorianDate LocalZone::today() const {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    return from_sys_days(floor<days>(now + rules_->offset_at(now)));
}

std::chrono::minutes LocalZone::utc_offset_at_noon(GregorianDate local_date) const {
    using namespace std::chrono;
    const auto day_number = to_sys_days(local_date).time_since_epoch();
    const date::local_seconds noon{duration_cast<seconds>(day_number) + 12h};
    return duration_cast<minutes>(rules_->offset_at(noon));
}

}  // namespace quelvandor
