// Local time against a second reading of the same tz database: Python's zoneinfo, run by
// zone_samples.py when the test starts. Every zone of the database, instants and local noons
// from 1940 to 2099 (most after 2037, where each zone file gives a rule instead of a list of
// changes), and the instants and days around each clock change of the years sampled.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "time/local_time.hpp"

namespace quelvandor {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_seconds;

struct InstantSample {
    sys_seconds instant;
    seconds offset;
};

struct NoonSample {
    GregorianDate date;
    seconds offset;
};

struct ZoneSamples {
    std::vector<InstantSample> instants;
    std::vector<NoonSample> noons;
    std::vector<sys_seconds> changes;
    std::string rule;  // at the end of the zone's file, if it has one
    sys_seconds last_listed_change;  // after which the rule applies
};

using Samples = std::map<std::string, ZoneSamples>;

GregorianDate date_of(const std::string& text) {
    GregorianDate date;
    char dash = 0;
    std::istringstream in(text);
    in >> date.year >> dash >> date.month >> dash >> date.day;
    return date;
}

Samples read_samples(const std::string& path) {
    Samples samples;
    std::ifstream in(path);
    std::string kind;
    std::string zone;
    while (in >> kind >> zone) {
        ZoneSamples& of_zone = samples[zone];
        if (kind == "instant") {
            long long instant = 0;
            long long offset = 0;
            in >> instant >> offset;
            of_zone.instants.push_back({sys_seconds{seconds{instant}}, seconds{offset}});
        } else if (kind == "noon") {
            std::string date;
            long long offset = 0;
            in >> date >> offset;
            of_zone.noons.push_back({date_of(date), seconds{offset}});
        } else if (kind == "rule") {
            long long last = 0;
            in >> of_zone.rule >> last;
            of_zone.last_listed_change = sys_seconds{seconds{last}};
        } else {
            long long instant = 0;
            in >> instant;
            of_zone.changes.push_back(sys_seconds{seconds{instant}});
        }
    }
    return samples;
}

class ZoneOracle : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Each test runs in a process of its own, each with its own table.
        const std::string path = ::testing::TempDir() + "quelvandor_zone_samples_" +
                                 std::to_string(getpid()) + ".txt";
        const std::string command = std::string("'") + QUELVANDOR_PYTHON + "' '" +
                                    QUELVANDOR_ZONE_SAMPLES + "' '" + path + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        samples_ = new Samples(read_samples(path));
        std::remove(path.c_str());
    }

    static void TearDownTestSuite() {
        delete samples_;
        samples_ = nullptr;
    }

    static const Samples& samples() { return *samples_; }

private:
    static inline Samples* samples_ = nullptr;
};

// The local minute of a sample, its instant on a whole minute.
LocalMinute expected_minute(const InstantSample& sample) {
    const sys_seconds local = sample.instant + sample.offset;
    const auto day = std::chrono::floor<std::chrono::days>(local);
    return {from_sys_days(day), static_cast<int>(std::chrono::floor<minutes>(local - day).count())};
}

// Minutes since 1970-01-01 00:00 of a local minute.
long long minute_count(const LocalMinute& local) {
    return std::chrono::duration_cast<minutes>(to_sys_days(local.date).time_since_epoch())
               .count() +
           local.minute_of_day;
}

// The worst error found and where, kept across the tests for the closing line.
struct WorstError {
    long long minutes = 0;
    std::string where;

    void take(long long error, const std::string& at) {
        if (std::abs(error) > std::abs(minutes)) {
            minutes = error;
            where = at;
        }
    }
};

void report(const char* what, const WorstError& worst, int checked, int wrong) {
    std::cout << what << ": " << checked << " checked, " << wrong << " wrong, worst error "
              << worst.minutes << " min" << (worst.where.empty() ? "" : " at " + worst.where)
              << "\n";
}

TEST_F(ZoneOracle, SamplesEveryZoneWithChangesInBothHemispheresAfter2037) {
    EXPECT_GT(samples().size(), 400u);
    const sys_seconds end_of_2037 = to_sys_days(GregorianDate{2038, 1, 1});
    for (const char* zone : {"America/New_York", "Europe/Berlin", "Australia/Sydney",
                             "America/Santiago", "Pacific/Auckland"}) {
        ASSERT_TRUE(samples().contains(zone)) << zone;
        const auto& changes = samples().at(zone).changes;
        EXPECT_GE(std::count_if(changes.begin(), changes.end(),
                                [&](sys_seconds change) { return change >= end_of_2037; }),
                  4)
            << zone;
    }
}

TEST_F(ZoneOracle, LocalMinutesOfEveryZoneAgree) {
    WorstError worst;
    int checked = 0;
    int wrong = 0;
    for (const auto& [name, zone_samples] : samples()) {
        const LocalZone zone = LocalZone::named(name);
        for (const InstantSample& sample : zone_samples.instants) {
            const LocalMinute expected = expected_minute(sample);
            const LocalMinute found = zone.local_minute(sample.instant);
            ++checked;
            if (found == expected) continue;
            const long long error = minute_count(found) - minute_count(expected);
            const auto instant = sample.instant.time_since_epoch().count();
            worst.take(error, name + " @" + std::to_string(instant));
            if (++wrong <= 20) {
                ADD_FAILURE() << name << " at " << sample.instant.time_since_epoch().count()
                              << ": " << error << " min from zoneinfo's local time";
            }
        }
    }
    report("local minutes", worst, checked, wrong);
    EXPECT_EQ(wrong, 0);
}

TEST_F(ZoneOracle, OffsetsAtLocalNoonOfEveryZoneAgree) {
    WorstError worst;
    int checked = 0;
    int wrong = 0;
    for (const auto& [name, zone_samples] : samples()) {
        const LocalZone zone = LocalZone::named(name);
        for (const NoonSample& sample : zone_samples.noons) {
            const minutes expected = std::chrono::duration_cast<minutes>(sample.offset);
            const minutes found = zone.utc_offset_at_noon(sample.date);
            ++checked;
            if (found == expected) continue;
            const GregorianDate d = sample.date;
            const std::string at = name + " " + std::to_string(d.year) + "-" +
                                   std::to_string(d.month) + "-" + std::to_string(d.day);
            worst.take((found - expected).count(), at);
            if (++wrong <= 20) {
                ADD_FAILURE() << at << ": offset " << found.count() << " min, zoneinfo "
                              << expected.count();
            }
        }
    }
    report("offsets at noon", worst, checked, wrong);
    EXPECT_EQ(wrong, 0);
}

// Every rule that ends a zone file, given as TZ, is taken as a POSIX rule and read as the
// zone reads after the changes its file lists.
TEST_F(ZoneOracle, TheRuleAtTheEndOfEveryZoneFileReadsAsThatZoneAfterItsListedChanges) {
    int rules = 0;
    int wrong = 0;
    for (const auto& [name, zone_samples] : samples()) {
        if (zone_samples.rule.empty()) continue;
        ++rules;
        const LocalZone zone = LocalZone::from_tz_variable(zone_samples.rule);
        for (const InstantSample& sample : zone_samples.instants) {
            if (sample.instant <= zone_samples.last_listed_change) continue;
            if (zone.local_minute(sample.instant) != expected_minute(sample) && ++wrong <= 20) {
                ADD_FAILURE() << name << " as TZ=" << zone_samples.rule << " at "
                              << sample.instant.time_since_epoch().count();
            }
        }
    }
    EXPECT_GT(rules, 400);
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace quelvandor
