// Local time through the C library's own conversions (localtime_r) under a TZ variable that
// names the zone: a zone reads as the rest of the program's local clock reads it, with the
// rule each zone file gives for the years after its last listed change.
#include "time/local_time.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "time/posix_tz_rule.hpp"
#include "calendar/failure.hpp"
#include "i18n/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view system_zone_file = "/etc/localtime";

std::string quoted(std::string_view text) { return quoted_printable(text, 60); }

// The folder the C library reads a zone's file from: TZDIR's, else the system's.
std::string database_folder() {
    const char* tzdir = std::getenv("TZDIR");
    std::string folder = tzdir != nullptr && *tzdir != '\0' ? tzdir : "/usr/share/zoneinfo";
    if (folder.back() != '/') folder += '/';
    return folder;
}

// A file in the tz database's binary form, which begins "TZif".
bool is_zone_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && std::string_view(magic, sizeof magic) == "TZif";
}

constexpr bool is_name_character(char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-' || c == '+' || c == '.';
}

// A zone of the database by its name: folders and a file within it, no way out of it (".."),
// and neither the copies under posix/ and right/ nor the default rules of posixrules.
bool is_database_name(std::string_view name) {
    if (name.empty() || name == "posixrules" || name.starts_with("posix/") ||
        name.starts_with("right/")) {
        return false;
    }
    std::string_view rest = name;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        for (const char c : part) {
            if (!is_name_character(c)) return false;
        }
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return is_zone_file(database_folder() + std::string(name));
}

// The system's zone by its name in the database: the target of the link /etc/localtime, else
// the name /etc/timezone gives, else the file's own path.
std::string system_zone_name() {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(system_zone_file, error);
    if (!error) {
        const std::string text = target.lexically_normal().string();
        constexpr std::string_view folder = "zoneinfo/";
        const std::size_t at = text.rfind(folder);
        if (at != std::string::npos && is_database_name(text.substr(at + folder.size()))) {
            return text.substr(at + folder.size());
        }
    }
    std::ifstream timezone("/etc/timezone");
    std::string line;
    if (std::getline(timezone, line) && is_database_name(line)) return line;
    return std::string(system_zone_file);
}

std::optional<std::string> tz_variable() {
    const char* tz = std::getenv("TZ");
    return tz == nullptr ? std::nullopt : std::optional<std::string>(tz);
}

void set_tz_variable(const std::optional<std::string>& tz) {
    const int status = tz ? setenv("TZ", tz->c_str(), 1) : unsetenv("TZ");
    if (status != 0) {
        const char* reason = std::strerror(errno);
        // TRANSLATORS: %s the system's reason.
        throw Failure::of_system(format_message(_("cannot set the TZ variable: %s"), {reason}));
    }
}

// The C library reads one zone at a time: the one its TZ variable names. A reading sets TZ to
// the zone's for as long as it lasts and gives the variable back after, so that the rest of
// the program keeps reading its own local clock.
class ZoneReading {
public:
    explicit ZoneReading(const std::optional<std::string>& tz)
        : kept_(tz_variable()), changed_(kept_ != tz) {
        if (changed_) set_tz_variable(tz);
        tzset();  // also takes up a TZ changed since the C library last read it
    }

    ~ZoneReading() {
        if (!changed_) return;
        try {
            set_tz_variable(kept_);
        } catch (const Failure&) {
            // Nothing better to do while unwinding; the next reading sets its own TZ again.
        }
        tzset();
    }

    ZoneReading(const ZoneReading&) = delete;
    ZoneReading& operator=(const ZoneReading&) = delete;

    // Local time less UTC at the instant.
    std::chrono::seconds offset_at(std::chrono::sys_seconds instant) const {
        const std::time_t time = instant.time_since_epoch().count();
        std::tm local{};
        if (localtime_r(&time, &local) == nullptr) {
            // TRANSLATORS: %s the instant, as seconds since 1970-01-01T00:00:00Z.
            const char* message = _("the system cannot tell the local time of the instant %s");
            throw Failure::of_system(format_message(message, {std::to_string(time)}));
        }
        return std::chrono::seconds{local.tm_gmtoff};
    }

private:
    std::optional<std::string> kept_;
    bool changed_;
};

// `refusal` names the TZ variable's value (%s), in quotes.
[[noreturn]] void refuse_tz_variable(std::string_view tz, const char* refusal) {
    throw Failure::refusal(format_message(refusal, {quoted(tz)}));
}

}  // namespace

LocalMinute minute_of(std::chrono::local_seconds local) {
    using namespace std::chrono;
    const auto day = floor<days>(local);
    return {from_sys_days(sys_days{day.time_since_epoch()}),
            static_cast<int>(floor<minutes>(local - day).count())};
}

LocalZone LocalZone::named(std::string_view name) {
    if (!is_database_name(name)) {
        throw Failure::refusal(format_message(_("unknown time zone %s: --tz takes a zone of the tz "
                                          "database, such as America/Mexico_City"),
                                        {quoted(name)}));
    }
    return LocalZone(std::string(name), std::string(name));
}

LocalZone LocalZone::of_system(std::optional<std::string> tz) {
    if (!is_zone_file(std::string(system_zone_file))) {
        throw Failure::refusal(
            _("cannot tell this system's time zone: name one with --tz or TZ, such as "
              "America/Mexico_City"));
    }
    return LocalZone(system_zone_name(), std::move(tz));
}

// As the C library reads TZ: unset is the system's zone; a leading colon is dropped; empty is
// UTC; a path is a zone's file; else a file of the database is tried before a POSIX rule.
LocalZone LocalZone::from_tz_variable(std::optional<std::string_view> tz) {
    if (!tz) return of_system(std::nullopt);
    const std::string given(*tz);
    const std::string_view value = tz->substr(tz->starts_with(':') ? 1 : 0);
    if (value.empty()) return LocalZone("Etc/UTC", given);
    if (value == system_zone_file) return of_system(given);
    if (value.front() == '/') {
        const std::string path = std::filesystem::path(value).lexically_normal().string();
        const std::string folder = database_folder();
        if (!path.starts_with(folder) || !is_database_name(path.substr(folder.size()))) {
            // TRANSLATORS: %s the TZ variable's value, in quotes.
            refuse_tz_variable(given, _("the TZ variable %s names a file outside the tz "
                                        "database; set it to a zone, such as "
                                        "America/Mexico_City"));
        }
        return LocalZone(path.substr(folder.size()), given);
    }
    if (is_database_name(value)) return LocalZone(std::string(value), given);
    switch (posix_tz_form(value)) {
        case PosixTzForm::rule: return LocalZone(std::string(value), given);
        case PosixTzForm::daylight_time_without_its_rule:
            refuse_tz_variable(given, _("the TZ variable %s names a daylight saving time without "
                                        "the rule for it; set it to a zone, such as "
                                        "America/Mexico_City"));
        case PosixTzForm::not_a_rule: break;
    }
    refuse_tz_variable(given, _("the TZ variable %s is neither a zone of the tz database nor a "
                                "POSIX rule; set it to a zone, such as America/Mexico_City"));
}

LocalZone LocalZone::from_environment() {
    const std::optional<std::string> tz = tz_variable();
    return from_tz_variable(tz ? std::optional<std::string_view>(*tz) : std::nullopt);
}

const std::string& LocalZone::name() const noexcept { return name_; }

std::vector<std::chrono::local_seconds> LocalZone::local_times(
    std::span<const std::chrono::sys_seconds> instants) const {
    const ZoneReading reading(tz_);
    std::vector<std::chrono::local_seconds> local;
    local.reserve(instants.size());
    for (const auto instant : instants) {
        local.emplace_back(instant.time_since_epoch() + reading.offset_at(instant));
    }
    return local;
}

LocalMinute LocalZone::local_minute(std::chrono::sys_seconds instant) const {
    using namespace std::chrono;
    // Half a minute up and down to the minute: the nearest minute, a half rounded up.
    const sys_seconds minute{floor<minutes>(instant + 30s)};
    return minute_of(local_times({&minute, 1}).front());
}

GregorianDate LocalZone::date_at(std::chrono::sys_seconds instant) const {
    return minute_of(local_times({&instant, 1}).front()).date;
}

GregorianDate LocalZone::today() const {
    using namespace std::chrono;
    return date_at(floor<seconds>(system_clock::now()));
}

std::chrono::minutes LocalZone::utc_offset_at_noon(GregorianDate local_date) const {
    using namespace std::chrono;
    // Local noon as if it were UTC; the instant of it is that less the offset in force.
    const sys_seconds noon = to_sys_days(local_date) + 12h;
    const ZoneReading reading(tz_);
    const auto gives_noon = [&](seconds offset) {
        return reading.offset_at(noon - offset) == offset;
    };
    // Offsets lie within a day of UTC, so a day before and a day after noon's instant are the
    // offsets in force before and after any change near it. Noon is read with the first of
    // them that gives it back, a third one in force between them, else (noon skipped by the
    // change) with the offset before it.
    const seconds before = reading.offset_at(noon - 24h);
    const seconds after = reading.offset_at(noon + 24h);
    seconds offset = before;
    if (!gives_noon(before)) {
        if (gives_noon(after)) {
            offset = after;
        } else if (const seconds between = reading.offset_at(noon - before); gives_noon(between)) {
            offset = between;
        }
    }
    return duration_cast<minutes>(offset);
}

}  // namespace quelvandor
