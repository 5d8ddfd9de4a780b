// hours --at: the table of the times worked out for a place is the table of the same times
// typed, except on the night of a clock change, which is divided in the time that passes; the
// times it used are said, and a place without a sunrise or sunset is told apart.
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "formats/day_json.hpp"
#include "command_runner.hpp"
#include "support/spanish_messages.hpp"

namespace quelvandor {
namespace {

using testing::lines_of;
using testing::run_cli;

TEST(HoursAt, TheTableIsThatOfTheSameTimesTyped) {
    struct Case {
        const char* place;
        const char* date;
        const char* zone;
        const char* used;  // the line that says which times were used
    };
    const Case cases[] = {
        {"19.4326,-99.1332", "2024-06-20", "America/Mexico_City",
         "19.4326 N, 99.1332 W on 2024-06-20 (America/Mexico_City): sunrise 05:59, sunset 19:17, "
         "next sunrise 05:59"},
        {"19.4326,-99.1332", "2020-06-20", "America/Mexico_City",
         "19.4326 N, 99.1332 W on 2020-06-20 (America/Mexico_City): sunrise 06:59, sunset 20:17, "
         "next sunrise 06:59"},
        {"19.4326,-99.1332", "2024-12-21", "America/Mexico_City",
         "19.4326 N, 99.1332 W on 2024-12-21 (America/Mexico_City): sunrise 07:06, sunset 18:04, "
         "next sunrise 07:07"},
        {"-33.8688,151.2093", "2024-12-21", "Australia/Sydney", nullptr},  // southern summer time
        {"40.73,-73.92", "2025-08-20", "America/New_York", nullptr},
    };
    for (const Case& c : cases) {
        const CommandOutcome at =
            run_cli({"hours", "--at", c.place, "--date", c.date, "--tz", c.zone});
        ASSERT_EQ(status_of(at), 0) << c.place << " " << at.err;
        const std::vector<std::string> lines = lines_of(at.out);
        ASSERT_GT(lines.size(), 3u);
        if (c.used) {
            EXPECT_EQ(lines[0], c.used);
        }
        EXPECT_EQ(lines[1], "");
        // "... sunrise HH:MM, sunset HH:MM, next sunrise HH:MM"
        const std::string& used = lines[0];
        const std::string sunrise = used.substr(used.find("sunrise ") + 8, 5);
        const std::string sunset = used.substr(used.find("sunset ") + 7, 5);
        const std::string next = used.substr(used.rfind("sunrise ") + 8, 5);
        const CommandOutcome typed = run_cli(
            {"hours", "--sunrise", sunrise, "--sunset", sunset, "--next-sunrise", next});
        ASSERT_EQ(status_of(typed), 0) << typed.err;
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), lines_of(typed.out))
            << c.place << " " << c.date;

        const CommandOutcome at_json =
            run_cli({"hours", "--at", c.place, "--date", c.date, "--tz", c.zone, "--json"});
        const CommandOutcome typed_json = run_cli({"hours", "--sunrise", sunrise, "--sunset",
                                                   sunset, "--next-sunrise", next, "--json"});
        Json at_hours = Json::parse(at_json.out);
        EXPECT_EQ(at_hours["date"], c.date);
        EXPECT_EQ(at_hours["zone"], c.zone);
        for (const char* key : {"date", "zone", "latitude", "longitude"}) at_hours.erase(key);
        EXPECT_EQ(at_hours, Json::parse(typed_json.out)) << c.place;
    }
}

// A night of a clock change divided by its own arithmetic: the UTC instants of the sunset and
// the next sunrise, from the local times printed and the zone's published offsets, split into
// nine equal parts of the real time between them, each start put on the clock in force at
// that instant (the offset before the change until its published instant, after it then).
TEST(HoursAt, TheNightOfAClockChangeIsDividedInTheTimeThatPasses) {
    using std::chrono::minutes;
    struct Case {
        const char* place;
        const char* date;
        const char* zone;
        minutes before;          // UTC offset of the evening
        minutes after;           // of the morning
        minutes change_utc;      // the change, in minutes after the date's 00:00 UTC
        int night_minutes;       // the real length of the night
    };
    const Case cases[] = {
        // New York springs forward at 02:00 EST (07:00 UTC) on 03-10, falls back at 02:00 EDT
        // (06:00 UTC) on 11-03.
        {"40.7128,-74.006", "2024-03-09", "America/New_York", minutes{-300}, minutes{-240},
         minutes{(24 + 7) * 60}, 738},
        {"40.7128,-74.006", "2024-11-02", "America/New_York", minutes{-240}, minutes{-300},
         minutes{(24 + 6) * 60}, 0},
        // Sydney falls back at 03:00 AEDT (16:00 UTC on 04-06), springs forward at 02:00 AEST
        // (16:00 UTC on 10-05).
        {"-33.8688,151.2093", "2024-04-06", "Australia/Sydney", minutes{660}, minutes{600},
         minutes{16 * 60}, 0},
        {"-33.8688,151.2093", "2024-10-05", "Australia/Sydney", minutes{600}, minutes{660},
         minutes{16 * 60}, 0},
        // London springs forward at 01:00 UTC on 03-31.
        {"51.5074,-0.1278", "2024-03-30", "Europe/London", minutes{0}, minutes{60},
         minutes{(24 + 1) * 60}, 0},
    };
    const auto local_minutes = [](const std::string& hh_mm) {
        return minutes{std::stoi(hh_mm.substr(0, 2)) * 60 + std::stoi(hh_mm.substr(3, 2))};
    };
    for (const Case& c : cases) {
        const CommandOutcome at =
            run_cli({"hours", "--at", c.place, "--date", c.date, "--tz", c.zone, "--json"});
        ASSERT_EQ(status_of(at), 0) << c.date << " " << at.err;
        const Json json = Json::parse(at.out);
        // Minutes after the date's 00:00 UTC: the sunset that evening, the sunrise the next
        // morning (its local time counted from the next local midnight).
        const minutes sunset = local_minutes(json["sunset"]) - c.before;
        const minutes next_sunrise =
            minutes{24 * 60} + local_minutes(json["next_sunrise"]) - c.after;
        ASSERT_LT(sunset, c.change_utc) << c.date;
        ASSERT_GT(next_sunrise, c.change_utc) << c.date;
        const long long night = (next_sunrise - sunset).count();
        if (c.night_minutes != 0) {
            EXPECT_EQ(night, c.night_minutes) << c.date;
        }
        for (int k = 1; k <= 9; ++k) {
            const long long seconds = sunset.count() * 60 + (k - 1) * night * 60 / 9;
            const long long start = seconds / 60;  // whole minutes after 00:00 UTC, truncated
            const minutes offset = minutes{start} >= c.change_utc ? c.after : c.before;
            const long long local = (start + offset.count() + 2 * 1440) % 1440;
            char expected[8];
            std::snprintf(expected, sizeof expected, "%02lld:%02lld", local / 60, local % 60);
            EXPECT_EQ(json["night_hours"][static_cast<std::size_t>(k - 1)]["start"], expected)
                << c.zone << " " << c.date << " night hour " << k;
        }
    }
}

TEST(HoursAt, TheFirstDayOfPolarDayHasItsTableAndTheNextDayNone) {
    const CommandOutcome eve =
        run_cli({"hours", "--at", "-70,0", "--tz", "UTC", "--date", "2024-11-16"});
    ASSERT_EQ(status_of(eve), 0) << eve.err;
    EXPECT_TRUE(lines_of(eve.out)[0].ends_with("next sunrise 00:11")) << eve.out;
    const CommandOutcome first =
        run_cli({"hours", "--at", "-70,0", "--tz", "UTC", "--date", "2024-11-17"});
    EXPECT_EQ(status_of(first), 1);
    EXPECT_EQ(first.err,
              "quelvandor: no sunset at 70 S, 0 E on 2024-11-17: the sun stays above the "
              "horizon (polar day)\n");
}

// TZ set for the run of a command, and given back after it.
class TzForTheRun {
public:
    explicit TzForTheRun(const char* tz) {
        if (const char* kept = std::getenv("TZ")) kept_ = kept;
        setenv("TZ", tz, 1);
    }
    ~TzForTheRun() {
        if (kept_) {
            setenv("TZ", kept_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }

private:
    std::optional<std::string> kept_;
};

TEST(HoursAt, ATableThatCannotBeDrawnNamesTheZoneAndWhatToDo) {
    const std::string refusal =
        "quelvandor: the hours cannot be divided at 40.7 N, 74 W on 2024-07-01: the sunset "
        "falls at 00:31 on 2024-07-02, and the table needs it from 12:00 to 23:59 on 2024-07-01 "
        "in ";
    const CommandOutcome given =
        run_cli({"hours", "--at", "40.7,-74", "--date", "2024-07-01", "--tz", "Etc/UTC"});
    EXPECT_EQ(status_of(given), 1);
    EXPECT_EQ(given.err, refusal + "Etc/UTC\n");
    const TzForTheRun tz("Etc/UTC");
    const CommandOutcome from_tz = run_cli({"hours", "--at", "40.7,-74", "--date", "2024-07-01"});
    EXPECT_EQ(status_of(from_tz), 1);
    EXPECT_EQ(from_tz.err, refusal + "Etc/UTC; give the place's zone with --tz\n");
}

// The longest form of that refusal, with a place to four decimals and in Spanish too, keeps
// the words that say what to do: none of it is cut to fit.
TEST(HoursAt, ATableThatCannotBeDrawnIsNamedWhole) {
    const TzForTheRun tz("Etc/UTC");
    const std::vector<std::string> arguments = {"hours", "--at", "-40.7128,-174.0061", "--date",
                                                "2038-01-01"};
    const CommandOutcome english = run_cli(arguments);
    EXPECT_EQ(status_of(english), 1);
    EXPECT_TRUE(english.err.starts_with("quelvandor: the hours cannot be divided at 40.7128 S, "
                                        "174.0061 W on 2038-01-01: "))
        << english.err;
    EXPECT_TRUE(english.err.ends_with(" in Etc/UTC; give the place's zone with --tz\n"))
        << english.err;
    const testing::SpanishMessages spanish;
    const CommandOutcome in_spanish = run_cli(arguments);
    EXPECT_EQ(status_of(in_spanish), 1);
    EXPECT_TRUE(in_spanish.err.ends_with(" en Etc/UTC; dé la zona del lugar con --tz\n"))
        << in_spanish.err;
}

// Apia's clocks skipped 2011-12-30: it is no sunrise that is missing but the date, in Spanish
// too; the night before it, eleven hours, has its table.
TEST(HoursAt, ADateTheClocksSkippedIsSaidToHaveNotExisted) {
    const std::vector<std::string> arguments = {"hours", "--at", "-13.83,-171.76", "--tz",
                                                "Pacific/Apia", "--date", "2011-12-30"};
    const CommandOutcome english = run_cli(arguments);
    EXPECT_EQ(status_of(english), 1);
    EXPECT_EQ(english.out, "");
    EXPECT_EQ(english.err,
              "quelvandor: the date 2011-12-30 did not exist in Pacific/Apia: its clocks went "
              "from 2011-12-29 to 2011-12-31\n");
    const CommandOutcome night = run_cli({"hours", "--at", "-13.83,-171.76", "--tz",
                                          "Pacific/Apia", "--date", "2011-12-29"});
    EXPECT_EQ(status_of(night), 0) << night.err;
    EXPECT_TRUE(night.out.starts_with("13.83 S, 171.76 W on 2011-12-29 (Pacific/Apia): sunrise "
                                      "07:01, sunset 19:57, next sunrise 07:02\n"))
        << night.out;
    const testing::SpanishMessages spanish;
    const CommandOutcome in_spanish = run_cli(arguments);
    EXPECT_EQ(status_of(in_spanish), 1);
    EXPECT_EQ(in_spanish.err,
              "quelvandor: la fecha 2011-12-30 no existió en Pacific/Apia: sus relojes pasaron "
              "del 2011-12-29 al 2011-12-31\n");
}

// Without --date, a zone given with --tz has the date it shows at the time of the run, which
// may not be the date the context holds for the zone of the run (Honolulu, 2024-06-15).
TEST(HoursAt, WithoutADateTheZoneGivenHasItsOwnToday) {
    struct Case {
        std::time_t now;
        const char* zone;  // none: the zone of the run, whose today the context holds
        const char* date;
    };
    const Case cases[] = {
        {1718445600, "Pacific/Kiritimati", "2024-06-16"},  // 10:00 UTC, 00:00 at UTC+14
        {1718445599, "Pacific/Kiritimati", "2024-06-15"},  // a second before, 23:59:59
        {1718445600, "Pacific/Pago_Pago", "2024-06-14"},   // 23:00 at UTC-11
        {1718445599, "Pacific/Honolulu", "2024-06-14"},    // 23:59:59 at UTC-10
        {1718445599, nullptr, "2024-06-15"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"hours", "--at", "1.87,-157.4"};
        if (c.zone) arguments.insert(arguments.end(), {"--tz", c.zone});
        const CommandOutcome outcome = run_command_line(
            arguments,
            {.today = GregorianDate{2024, 6, 15},
             .now = c.now,
             .zone = LocalZone::named("Pacific/Honolulu")});
        ASSERT_EQ(status_of(outcome), 0) << outcome.err;
        EXPECT_NE(lines_of(outcome.out).at(0).find(std::string(" on ") + c.date + " ("),
                  std::string::npos)
            << (c.zone ? c.zone : "the zone of the run") << ": " << outcome.out;
    }
}

TEST(HoursAt, TodayOutsideTheSupportedDatesIsRefused) {
    for (const GregorianDate today : {GregorianDate{1939, 12, 31}, GregorianDate{2100, 1, 1}}) {
        const CommandOutcome outcome =
            run_command_line({"hours", "--at", "19.4326,-99.1332"}, {.today = today});
        EXPECT_EQ(status_of(outcome), 2);
        EXPECT_TRUE(outcome.err.find("is outside the supported dates 1940-01-01 to 2099-12-31") !=
                    std::string::npos)
            << outcome.err;
    }
}

TEST(HoursAt, ThePlaceLineKeepsItsPointInALocaleOfDecimalCommas) {
    const std::string kept = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE locale";
    const CommandOutcome outcome = run_cli({"hours", "--at", "19.4326,-99.1332", "--date",
                                            "2024-06-20", "--tz", "America/Mexico_City"});
    std::setlocale(LC_ALL, kept.c_str());
    ASSERT_EQ(status_of(outcome), 0) << outcome.err;
    EXPECT_TRUE(outcome.out.starts_with("19.4326 N, 99.1332 W on 2024-06-20")) << outcome.out;
}

TEST(HoursAt, TheJsonSaysTheDateZoneAndPlace) {
    const CommandOutcome outcome = run_cli({"hours", "--at", "-33.8688,151.2093", "--date",
                                            "2024-12-21", "--tz", "Australia/Sydney", "--json"});
    ASSERT_EQ(status_of(outcome), 0) << outcome.err;
    const Json json = Json::parse(outcome.out);
    EXPECT_EQ(json["date"], "2024-12-21");
    EXPECT_EQ(json["zone"], "Australia/Sydney");
    EXPECT_EQ(json["latitude"], -33.8688);
    EXPECT_EQ(json["longitude"], 151.2093);
}

TEST(HoursAt, NoSunriseOrSunsetIsStatusOneAndNothingPrinted) {
    for (const char* date : {"2024-06-21", "2024-12-21"}) {
        const CommandOutcome polar =
            run_cli({"hours", "--at", "69.65,18.96", "--date", date, "--tz", "Europe/Oslo"});
        EXPECT_EQ(status_of(polar), 1) << date;
        EXPECT_EQ(polar.out, "");
        EXPECT_NE(polar.err.find(date), std::string::npos) << polar.err;
        EXPECT_NE(polar.err.find("69.65 N, 18.96 E"), std::string::npos) << polar.err;
        EXPECT_NE(polar.err.find("polar"), std::string::npos) << polar.err;
    }
}

TEST(HoursAt, RefusalsOfThePlaceTheZoneAndTheMixOfOptions) {
    const std::vector<std::vector<std::string>> refused = {
        {"hours", "--at", "91,0"},
        {"hours", "--at", "0,181"},
        {"hours", "--at", "19.4"},
        {"hours", "--at", "north,west"},
        {"hours", "--at", "19,-99", "--tz", "Nowhere/City"},
        {"hours", "--at", "19,-99", "--date", "2024-02-30"},
        {"hours", "--at", "19,-99", "--sunrise", "06:00"},
        {"hours", "--sunrise", "06:00", "--sunset", "18:00", "--date", "2024-06-15"},
        {"hours"},
    };
    for (const auto& arguments : refused) {
        const CommandOutcome outcome = run_cli(arguments);
        EXPECT_EQ(status_of(outcome), 2) << arguments.back();
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(outcome.err.starts_with("quelvandor: ")) << outcome.err;
    }
}

}  // namespace
}  // namespace quelvandor
