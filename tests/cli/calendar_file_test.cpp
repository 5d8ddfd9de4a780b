// The iCalendar file parsed back with libical: one event a day with the date and summary of
// the <chrono> calendar, lines within 75 octets ended by CRLF, stable unique UIDs, and a text of
// several-byte characters folded between characters.
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "calendar/ceremonies.hpp"
#include "calendar/name_tables.hpp"
#include "formats/calendar_file.hpp"
#include "command_runner.hpp"
#include "support/chrono_calendar.hpp"
#include "support/chrono_caso.hpp"
#include "support/chrono_julian.hpp"

namespace quelvandor {
namespace {

using testing::fixed_today;

// Today's date, the glyphs and the version are pinned here, so between two runs with the same
// arguments just the clock and the epoch can differ. Calls that leave the epoch out get stamps
// that follow `now`.
CommandOutcome run_ics(const std::vector<std::string>& arguments, std::time_t now,
                       std::string epoch = {}) {
    std::vector<std::string> all = {"ics"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return run_command_line(all, {.today = fixed_today,
                                  .glyphs = Glyphs::utf8,
                                  .version = "1.2.3",
                                  .now = now,
                                  .source_date_epoch = std::move(epoch)});
}

// The texts are copies, because the strings libical hands out belong to the parsed component and
// go when parse_events frees it. The stamp is kept in its iCalendar spelling, such as
// 20240615T100000Z, so that tests can compare it as text.
struct ParsedEvent {
    std::string uid, summary, description, stamp;
    icaltimetype start, end;
    icalproperty_transp transp;
};

// Turns the text into plain values in file order, checking the calendar's own properties on the
// way. The checks are EXPECT and not ASSERT because ASSERT returns without a value, which a
// function with a result cannot do; callers therefore assert the number of events before they
// index them.
std::vector<ParsedEvent> parse_events(const std::string& text) {
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    EXPECT_NE(calendar, nullptr);
    std::vector<ParsedEvent> events;
    // The check above does not stop the function, so a text that failed to parse has to leave
    // here, before the null calendar is used.
    if (!calendar) return events;
    // The property is looked up twice so that a missing VERSION compares as "" and fails the
    // check, instead of handing a null property to libical.
    EXPECT_STREQ(icalcomponent_get_first_property(calendar, ICAL_VERSION_PROPERTY)
                     ? icalproperty_get_version(
                           icalcomponent_get_first_property(calendar, ICAL_VERSION_PROPERTY))
                     : "",
                 "2.0");
    EXPECT_NE(icalcomponent_get_first_property(calendar, ICAL_PRODID_PROPERTY), nullptr);
    EXPECT_NE(icalcomponent_get_first_property(calendar, ICAL_CALSCALE_PROPERTY), nullptr);
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        // Every property the parser could not read becomes an X-LIC-ERROR.
        EXPECT_EQ(icalcomponent_count_errors(e), 0);
        // An event without TRANSP is recorded as ICAL_TRANSP_NONE, which then fails the comparison
        // with ICAL_TRANSP_TRANSPARENT in the year test.
        icalproperty* transp = icalcomponent_get_first_property(e, ICAL_TRANSP_PROPERTY);
        events.push_back({icalcomponent_get_uid(e), icalcomponent_get_summary(e),
                          icalcomponent_get_description(e),
                          icaltime_as_ical_string(icalcomponent_get_dtstamp(e)),
                          icalcomponent_get_dtstart(e), icalcomponent_get_dtend(e),
                          transp ? icalproperty_get_transp(transp) : ICAL_TRANSP_NONE});
    }
    // Freed after the loop has copied every text out; nothing in `events` points into the
    // component any more.
    icalcomponent_free(calendar);
    return events;
}

// The summary worked out here from the <chrono> calendar and the name tables.
std::string expected_summary(int year, int month, int day, int offset) {
    // The offset moves the start of the solar year, so the same date has another solar day under
    // another rule.
    const test_dates::ChronoPlace s =
        test_dates::chrono_place(test_dates::sys_days_of(year, month, day), offset);
    // A rule's year that holds a 29 February has 366 days, and its last one stands outside the
    // count. This has to come before the names are looked up, since the summary of that day has no
    // number, sign or month.
    if (s.solar_day == 366) return "uncounted leap day";
    // Gives, for example, "4 acatl, 16 Tecuilhuitontli": the day number and sign, then the day
    // within the twenty-day month and the month's name.
    std::string summary =
        std::to_string(s.number) + " " + std::string(NameTables::sign_names[DaySign{s.sign}]) +
        ", " + std::to_string(test_dates::day_in_twenty_day_month(s.solar_day)) + " " +
        std::string(NameTables::solar_month_names[SolarMonth{
            test_dates::twenty_day_month(s.solar_day)}]);
    // Zero means that no moveable ceremony falls on this number and sign, and the summary then
    // ends with the month. It must not reach the table of patrons below.
    const int ceremony = moveable_ceremony(DayNumber{s.number}, DaySign{s.sign});
    if (ceremony != 0) {
        const std::string_view deity = NameTables::ceremony_patrons[CeremonyIndex{ceremony}];
        // A ceremony whose patron the table gives as "(unknown)" is still announced, but without a
        // name.
        summary += deity == "(unknown)" ? ", moveable ceremony" : ", ceremony of " + std::string(deity);
    }
    return summary;
}

// Walks the raw text line by line, before libical unfolds it, since the folding can no longer be
// seen in parsed values. An ASSERT in here ends this function alone; the calling test goes on and
// is marked as failed.
void expect_lines_folded(const std::string& text) {
    ASSERT_TRUE(text.ends_with("\r\n"));
    std::size_t start = 0;
    while (start < text.size()) {
        // The search is for the pair, so a line is what lies between two CRLFs. Without the
        // ASSERT, a missing pair would leave npos in `end` and spoil the step to the next line.
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CRLF at " << start;
        const std::string line = text.substr(start, end - start);
        // The limit of 75 octets leaves out the line break, as `line` does. size() counts bytes
        // and not characters, which is the measure wanted here.
        EXPECT_LE(line.size(), 75u) << line;
        // As lines are cut at CRLF pairs, a line feed without its carriage return would stay
        // inside `line` and show up here.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // A folded line goes on after one blank, never inside a character.
        if (line.starts_with(" ") && line.size() > 1) {
            // Bytes of the form 10xxxxxx go on with a character begun earlier. "ñ" is C3 B1, and
            // B1 & C0 = 80, so a fold between its two bytes would put B1 after the blank and fail.
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80) << line;
        }
        if (!line.empty()) {
            // A line must not end with the first byte of a two-byte character, 110xxxxx: for "ñ",
            // C3 & E0 = C0. A three-byte character cut after its first byte, E2 for "€", passes
            // here but is caught by the test of the next line's first byte.
            EXPECT_NE(static_cast<unsigned char>(line.back()) & 0xE0, 0xC0) << line;
        }
        // Steps over the two bytes of the CRLF.
        start = end + 2;
    }
}

TEST(CalendarFile, AYearUnderEachKindOfRuleParsesBackDayByDay) {
    struct Rule {
        const char* argument;
        int offset;
    };
    // Each offset must agree with the rule beside it, because the program is given the argument
    // while the expected summaries are worked out from the offset. 12-31 is the far end: its year
    // starts on day 364, counted from 0.
    for (const Rule rule : {Rule{"sahagun", 32}, Rule{"duran", 59}, Rule{"vaillant", 42},
                            Rule{"12-31", 364}}) {
        const CommandOutcome outcome = run_ics({"--rule", rule.argument}, testing::fixed_now);
        ASSERT_EQ(status_of(outcome), 0) << outcome.err;
        expect_lines_folded(outcome.out);
        const std::vector<ParsedEvent> events = parse_events(outcome.out);
        ASSERT_EQ(events.size(), 366u) << rule.argument;  // 2024, the year of the fixed today
        using namespace std::chrono;
        // Moves on by one day per event, so a day left out, doubled or out of order makes every
        // later comparison fail as well.
        sys_days day = sys_days{2024y / January / 1};
        std::set<std::string> uids;
        for (const ParsedEvent& e : events) {
            const year_month_day ymd{day};
            const int y = int(ymd.year()), m = int(unsigned(ymd.month())), d = int(unsigned(ymd.day()));
            const year_month_day next{day + days{1}};
            // is_date tells that the value has no time of day, which makes the event an all-day
            // one.
            EXPECT_TRUE(e.start.is_date && e.end.is_date);
            EXPECT_EQ((std::array{e.start.year, e.start.month, e.start.day}), (std::array{y, m, d}));
            // DTEND is the first day after the event, so a one-day event ends on the next date: 28
            // February 2024 ends on the 29th, and 31 December 2024 on 1 January 2025.
            EXPECT_EQ((std::array{e.end.year, e.end.month, e.end.day}),
                      (std::array{int(next.year()), int(unsigned(next.month())), int(unsigned(next.day()))}));
            EXPECT_EQ(e.summary, expected_summary(y, m, d, rule.offset)) << y << "-" << m << "-" << d;
            // A transparent event does not mark its day as busy in a calendar program.
            EXPECT_EQ(e.transp, ICAL_TRANSP_TRANSPARENT);
            // This is fixed_now in UTC; the stamp tells when the file was made and is the same for
            // all 366 events.
            EXPECT_EQ(e.stamp, "20240615T100000Z");
            // insert() reports false in `second` when the set already holds the UID, so one
            // repeated within the year fails here.
            EXPECT_TRUE(uids.insert(e.uid).second) << e.uid;
            day += days{1};
        }
    }
}

TEST(CalendarFile, TheDescriptionHoldsTheDayAnalysisLines) {
    // No rule is given, so sahagun applies, with its new year on 2 February. 16 June is day 136 of
    // that year, 6 * 20 + 16, hence day 16 of the seventh month.
    const std::vector<ParsedEvent> events =
        parse_events(run_ics({"--from", "2024-06-16", "--to", "2024-06-16"}, 0).out);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].summary, "4 acatl, 16 Tecuilhuitontli, ceremony of Xiuhtecutli");
    // libical has turned the file's escaped line breaks back into real ones, so each line of the
    // day analysis can be compared as it stands. The week's name follows from 4 reed #13: three
    // days back is number 1 with sign 10, itzcuintli.
    EXPECT_EQ(events[0].description,
              "nahui acatl\n4 reed #13\nday 16 in the month of Tecuilhuitontli\n"
              "honoring Uixtocihuatl\nday ruler - Tezcatlipoca\nweek of 1 itzcuintli\n"
              "week ruler - Xipe Totec\nday of moveable ceremony\nin honor of Xiuhtecutli");
    // The year from 2 February 1996 holds 29 February, so it runs to 366 days and its last is 1
    // February 1997.
    const std::vector<ParsedEvent> uncounted =
        parse_events(run_ics({"--from", "1997-02-01", "--to", "1997-02-01"}, 0).out);
    ASSERT_EQ(uncounted.size(), 1u);
    EXPECT_EQ(uncounted[0].summary, "uncounted leap day");
    EXPECT_EQ(uncounted[0].description, "leap year day - uncounted");
}

TEST(CalendarFile, UidsStayTheSameFromRunToRunAndSourceDateEpochFixesTheStamp) {
    // These are the last two days of 2099, so the second event has to end in 2100.
    const std::vector<std::string> range = {"--from", "2099-12-30", "--to", "2099-12-31",
                                            "--rule", "03-15"};
    // The two clocks are far apart and everything else is equal: whatever differs between the
    // files comes from the time of the run.
    const std::vector<ParsedEvent> first = parse_events(run_ics(range, 1000000000).out);
    const std::vector<ParsedEvent> second = parse_events(run_ics(range, 2000000000).out);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    // A custom rule puts its month and day into the UID, so that events of two custom rules on the
    // same date do not share one.
    EXPECT_EQ(first[0].uid, "2099-12-30-custom-03-15@quelvandor");
    EXPECT_EQ(first[1].uid, second[1].uid);
    EXPECT_NE(first[0].stamp, second[0].stamp);
    // The exclusive end of 31 December 2099 is 1 January 2100, a year beyond the last one asked
    // for.
    EXPECT_EQ((std::array{first[1].end.year, first[1].end.month, first[1].end.day}),
              (std::array{2100, 1, 1}));

    // With an epoch given, the clock no longer counts, and the two files must agree byte for byte
    // although `now` differs.
    const CommandOutcome a = run_ics(range, 1000000000, "1718445600");
    const CommandOutcome b = run_ics(range, 2000000000, "1718445600");
    EXPECT_EQ(a.out, b.out);
    // 1718445600 is 19889 days of 86400 seconds and 36000 seconds more: 10:00 on 15 June 2024.
    EXPECT_EQ(parse_events(a.out)[0].stamp, "20240615T100000Z");
    // An epoch that is not a number stops the run with status 2 and an empty output, and the
    // message quotes the value as given.
    const CommandOutcome bad = run_ics(range, 0, "yesterday");
    EXPECT_EQ(status_of(bad), 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("SOURCE_DATE_EPOCH 'yesterday'"), std::string::npos) << bad.err;
}

// The stamp's last second is 9999-12-31T23:59:59Z: one more, however written, is refused.
TEST(CalendarFile, SourceDateEpochStampsUpToTheLastSecondOfYear9999) {
    const std::vector<std::string> day = {"--from", "2024-06-15", "--to", "2024-06-15"};
    struct Case {
        const char* epoch;
        const char* stamp;  // empty: refused
    };
    // Leading zeros show that the value decides and not the count of digits: sixteen digits are
    // accepted where twelve are refused. The last case does not fit into 64 bits, yet has to end
    // in the same message as a value one second too late. 951782400 falls on 29 February 2000.
    for (const Case c : {Case{"0", "19700101T000000Z"}, Case{"000", "19700101T000000Z"},
                         Case{"951782400", "20000229T000000Z"},
                         Case{"253402300799", "99991231T235959Z"},
                         Case{"0000253402300799", "99991231T235959Z"}, Case{"253402300800", ""},
                         Case{"999999999999", ""}, Case{"99999999999999999999999", ""}}) {
        const CommandOutcome outcome = run_ics(day, testing::fixed_now, c.epoch);
        if (*c.stamp == '\0') {
            EXPECT_EQ(status_of(outcome), 2) << c.epoch;
            EXPECT_EQ(outcome.out, "") << c.epoch;
            EXPECT_EQ(outcome.err, "quelvandor: SOURCE_DATE_EPOCH '" + std::string(c.epoch) +
                                       "' is after 9999-12-31T23:59:59Z, the last time a "
                                       "file can be stamped with\n");
            // A refused run wrote no file, so there are no events to look at.
            continue;
        }
        // The run has to succeed before its output is parsed; otherwise the failure would show up
        // as a parse error without its cause.
        ASSERT_EQ(status_of(outcome), 0) << c.epoch << outcome.err;
        const std::vector<ParsedEvent> events = parse_events(outcome.out);
        ASSERT_EQ(events.size(), 1u) << c.epoch;
        EXPECT_EQ(events[0].stamp, c.stamp) << c.epoch;
    }
}

// One end given, the other is the same year's: the rest of the year of --from, or the start of
// the year of --to.
TEST(CalendarFile, OneEndGivenTheOtherIsInItsYear) {
    struct Case {
        std::vector<std::string> arguments;
        const char* first;
        const char* last;
    };
    // With neither end given, the year is that of the fixed today, 2024. 1940-12-31 and 2099-01-01
    // already lie at the edge that is filled in, so their ranges shrink to a single day.
    const Case cases[] = {
        {{}, "2024-01-01", "2024-12-31"},
        {{"--from", "2099-06-01"}, "2099-06-01", "2099-12-31"},
        {{"--from", "1940-12-31"}, "1940-12-31", "1940-12-31"},
        {{"--to", "1940-03-02"}, "1940-01-01", "1940-03-02"},
        {{"--to", "2099-01-01"}, "2099-01-01", "2099-01-01"},
    };
    for (const Case& c : cases) {
        const CommandOutcome outcome = run_ics(c.arguments, 0);
        ASSERT_EQ(status_of(outcome), 0) << c.first << outcome.err;
        const std::vector<ParsedEvent> events = parse_events(outcome.out);
        ASSERT_FALSE(events.empty()) << c.first;
        // The UID opens with the event's date, so the first and the last UID show both ends of the
        // range. They also show that sahagun is the rule when none is named.
        EXPECT_EQ(events.front().uid, std::string(c.first) + "-sahagun@quelvandor");
        EXPECT_EQ(events.back().uid, std::string(c.last) + "-sahagun@quelvandor");
    }
    // A range turned round by a single day is refused; the ends are not swapped.
    const CommandOutcome backwards = run_ics({"--from", "2099-06-01", "--to", "2099-05-31"}, 0);
    EXPECT_EQ(status_of(backwards), 2);
    EXPECT_EQ(backwards.err, "quelvandor: --from 2099-06-01 comes after --to 2099-05-31: the "
                             "range runs from --from to --to\n");
}

// The file goes out an event at a time: the head alone first, then each event as it is made,
// so that no piece holds more than one event whatever the range.
TEST(CalendarFile, TheWholeRangeIsHandedOutAnEventAtATime) {
    // Counted in the function that takes the pieces, so the test need not keep the text of 160
    // years.
    std::size_t pieces = 0;
    std::size_t largest = 0;
    std::size_t bytes = 0;
    std::string first;
    const CommandOutcome outcome = run_command_line(
        {"ics", "--from", "1940-01-01", "--to", "2099-12-31"},
        {.today = fixed_today, .version = "1.2.3", .now = 0},
        [&](std::string_view piece) {
            // Copies the head, because the view refers to text owned by the caller. The counter is
            // compared before it is raised, so this happens for the first piece alone.
            if (pieces++ == 0) first = piece;
            largest = std::max(largest, piece.size());
            bytes += piece.size();
        });
    EXPECT_EQ(status_of(outcome), 0) << outcome.err;
    // When a function takes the pieces, the outcome's own text stays empty.
    EXPECT_EQ(outcome.out, "");
    // 160 years of 365 days make 58400, and the 40 leap years from 1940 to 2096, with 2000 among
    // them, add one day each.
    const std::size_t days = 58440;
    EXPECT_EQ(pieces, days + 2);  // the head, each day's event, the end
    EXPECT_TRUE(first.starts_with("BEGIN:VCALENDAR\r\n")) << first;
    EXPECT_EQ(first.find("BEGIN:VEVENT"), std::string::npos);
    EXPECT_LT(largest, 1024u);
    // An average above 300 bytes a day shows that the small pieces did carry whole events.
    EXPECT_GT(bytes, days * 300);
}

TEST(CalendarFile, TextOfSeveralByteCharactersIsFoldedBetweenCharactersAndEscaped) {
    std::string summary = "Día de Tezcatlipoca; ";
    // 40 times seven bytes are 280, far more than one line of 75 octets holds, so the summary must
    // be folded several times. Characters of two lengths make it likely that a cut by bytes alone
    // would land inside one.
    for (int i = 0; i < 40; ++i) summary += "ñé€";  // two-, two- and three-byte characters
    summary += ", fin";
    // Head, event and end are put together by hand here, as no day of the calendar has a summary
    // like this one.
    const std::string text =
        calendar_head_lines({"name", "1.2.3", 0}) +
        event_lines({{2024, 6, 15}, "u@quelvandor", summary, "a\nb, c"}, 0) +
        std::string(calendar_end_line);
    expect_lines_folded(text);
    // The semicolon is a separator in iCalendar text and needs a backslash. The piece looked for
    // is short enough to stand before the first fold.
    EXPECT_NE(text.find("SUMMARY:Día de Tezcatlipoca\\; "), std::string::npos);
    const std::vector<ParsedEvent> events = parse_events(text);
    ASSERT_EQ(events.size(), 1u);
    // Reading back must undo both the folds and the backslashes, down to the comma near the end.
    EXPECT_EQ(events[0].summary, summary);
    EXPECT_EQ(events[0].description, "a\nb, c");
}

// The calendar's name is a TEXT value like any other: its comma escaped, read back whole.
TEST(CalendarFile, TheCalendarsNameIsEscapedAndReadsBack) {
    const CommandOutcome outcome =
        run_ics({"--from", "2024-02-01", "--to", "2024-02-01", "--rule", "duran"}, 0);
    ASSERT_EQ(status_of(outcome), 0) << outcome.err;
    // The leading CRLF ties the match to the start of a line. The raw text is searched because the
    // backslash is gone once the file is parsed.
    EXPECT_NE(outcome.out.find("\r\nX-WR-CALNAME:Aztec count (duran\\, new year 03-01)\r\n"),
              std::string::npos)
        << outcome.out.substr(0, 200);
    icalcomponent* calendar = icalparser_parse_string(outcome.out.c_str());
    ASSERT_NE(calendar, nullptr);
    std::string name;
    // All X- properties share one kind in libical, so the wanted one has to be found by its name.
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
        if (std::string(icalproperty_get_x_name(p)) == "X-WR-CALNAME") {
            name = icalvalue_get_x(icalproperty_get_value(p));
        }
    }
    icalcomponent_free(calendar);
    EXPECT_EQ(name, "Aztec count (duran, new year 03-01)");
}

// The summary of a day under Caso's count, from the count of the tests' own.
std::string expected_caso_summary(std::chrono::sys_days day) {
    // Caso's count runs on through leap days, so there is no uncounted day to sort out first, as
    // expected_summary has to.
    const test_dates::CasoChronoPlace place = test_dates::caso_chrono_place(day);
    std::string summary = std::to_string(place.number) + " " +
                          std::string(NameTables::sign_names[DaySign{place.sign}]) + ", " +
                          std::to_string(place.month_day) + " " +
                          std::string(NameTables::solar_month_names[SolarMonth{place.month}]);
    const int ceremony = moveable_ceremony(DayNumber{place.number}, DaySign{place.sign});
    if (ceremony != 0) {
        const std::string_view deity = NameTables::ceremony_patrons[CeremonyIndex{ceremony}];
        summary += deity == "(unknown)" ? ", moveable ceremony" : ", ceremony of " + std::string(deity);
    }
    return summary;
}

// Both forms of ymd_of give year, month and day as one array, so a <chrono> day and a libical time
// can be compared in a single check that prints all three numbers when it fails.
std::array<int, 3> ymd_of(std::chrono::sys_days day) {
    const std::chrono::year_month_day ymd{day};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

std::array<int, 3> ymd_of(const icaltimetype& time) { return {time.year, time.month, time.day}; }

// October 1582 as historians write it, 1 to 4 (Julian) and 15 to 31: the events' dates are the
// days' own in the Gregorian calendar, one after another, and a Julian day's description opens
// with its Julian date.
TEST(CalendarFile, TheMonthOfTheReformParsesBackWithGregorianDatesAndJulianDescriptions) {
    const CommandOutcome outcome =
        run_ics({"--from", "1582-10-01", "--to", "1582-10-31", "--rule", "caso"}, 0);
    ASSERT_EQ(status_of(outcome), 0) << outcome.err;
    expect_lines_folded(outcome.out);
    const std::vector<ParsedEvent> events = parse_events(outcome.out);
    // Each entry pairs the day's number as historians write it with the day itself, so `number`
    // jumps from 4 to 15 while `day` goes on by one.
    const std::vector<test_dates::NamedDay> days =
        test_dates::month_days(1582, 10, test_dates::Reckoning::historians);
    ASSERT_EQ(events.size(), days.size());
    std::set<std::string> uids;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const ParsedEvent& e = events[i];
        const std::chrono::sys_days day = days[i].day;
        const std::string number = std::to_string(days[i].number);
        EXPECT_TRUE(e.start.is_date && e.end.is_date);
        // 1 October 1582 in the Julian calendar is 11 October in the Gregorian, so the first event
        // is dated the 11th, and the 4th is followed by the 15th without a gap.
        EXPECT_EQ(ymd_of(e.start), ymd_of(day)) << number;
        EXPECT_EQ(ymd_of(e.end), ymd_of(day + std::chrono::days{1})) << number;
        EXPECT_EQ(e.summary, expected_caso_summary(day)) << number;
        const bool julian = days[i].number <= 4;
        // Compared with `julian` instead of merely expected, so that the check works both ways:
        // days 1 to 4 must open with the Julian date, the others must not.
        EXPECT_EQ(e.description.starts_with("date: Oct " + number + " 1582 (Julian)\n"), julian)
            << e.description;
        // From the 15th on, the written date and the event's date are the same, and the
        // description has no date line at all.
        EXPECT_EQ(e.description.find("date:") != std::string::npos, julian) << e.description;
        const std::array<int, 3> date = ymd_of(day);
        char uid[64];
        std::snprintf(uid, sizeof uid, "%04d-%02d-%02d-caso@quelvandor", date[0], date[1], date[2]);
        // The UID holds the Gregorian date too, so 1 October in the Julian calendar has a UID that
        // starts with 1582-10-11.
        EXPECT_EQ(e.uid, uid);
        EXPECT_TRUE(uids.insert(e.uid).second) << e.uid;
    }
}

// A calendar file's dates are Gregorian with a four-digit year: its first day is 0001-01-01,
// 3 January of the year 1 as historians write it; a range that begins before it is refused.
TEST(CalendarFile, ARangeBeginsNoEarlierThanTheGregorianYearOne) {
    // In the year 1 the Julian date is two days ahead of the Gregorian, so 3 to 5 January as typed
    // are 1 to 3 January in the file.
    const CommandOutcome first =
        run_ics({"--from", "0001-01-03", "--to", "0001-01-05", "--rule", "caso"}, 0);
    ASSERT_EQ(status_of(first), 0) << first.err;
    const std::vector<ParsedEvent> events = parse_events(first.out);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(ymd_of(events[0].start), (std::array{1, 1, 1}));
    // The year has to be filled up with zeros to four digits, which the parsed number 1 could not
    // show.
    EXPECT_NE(first.out.find("DTSTART;VALUE=DATE:00010101\r\n"), std::string::npos);
    EXPECT_EQ(events[0].uid, "0001-01-01-caso@quelvandor");
    EXPECT_EQ(events[0].summary, expected_caso_summary(test_dates::julian_calendar_day(1, 1, 3)));

    struct Case {
        std::vector<std::string> arguments;
        const char* first;   // as the run writes it
        const char* year_one;
    };
    // The first case misses the limit by one day. Both dates of the message are written in the
    // calendar of the run, so with --calendar gregorian the earliest date reads 0001-01-01 instead
    // of 0001-01-03.
    const Case refused[] = {
        {{"--from", "0001-01-02", "--to", "0001-01-05", "--rule", "caso"}, "0001-01-02",
         "0001-01-03"},
        {{"--from", "-0586-07-01", "--to", "-0586-07-31", "--rule", "caso"}, "-0586-07-01",
         "0001-01-03"},
        // Without --from the range starts on 1 January of the year of --to.
        {{"--to", "0001-06-30", "--anchor", "1521-08-13 = 1 coatl, 2 Xocotl Uetzi"},
         "0001-01-01", "0001-01-03"},
        {{"--from", "0000-12-31", "--rule", "caso", "--calendar", "gregorian"}, "0000-12-31",
         "0001-01-01"},
    };
    for (const Case& c : refused) {
        const CommandOutcome outcome = run_ics(c.arguments, 0);
        EXPECT_EQ(status_of(outcome), 2) << c.first;
        // The refusal comes before the head of the file is written, so no part of a calendar is
        // left behind.
        EXPECT_EQ(outcome.out, "") << c.first;
        EXPECT_EQ(outcome.err,
                  "quelvandor: the range begins with " + std::string(c.first) + ", before " +
                      c.year_one +
                      " (0001-01-01 of the Gregorian calendar): an iCalendar file (RFC 5545) "
                      "writes its dates in the Gregorian calendar with a year of four digits, "
                      "0001 to 9999\n");
    }
}

// An anchor of one's own names the calendar as typed and goes into the UIDs as digits: its
// Rata Die, number, sign and day of the vague year, whichever calendar it was typed in.
TEST(CalendarFile, AnAnchorOfOnesOwnHasUidsOfItsOwn) {
    // sys_days counts from 1970-01-01, so adding that day's own Rata Die gives the Rata Die of
    // `day`: 555403 for 23 August 1521.
    const auto rata_die = [](std::chrono::sys_days day) {
        return std::to_string(day.time_since_epoch().count() + 719163);  // RD of 1970-01-01
    };
    struct Case {
        std::vector<std::string> arguments;  // the count, and the two days in its calendar
        const char* name;
        std::string suffix;
        int number_shift;  // against Caso's count
    };
    // The first two cases name the same day, typed as 13 August in the Julian and 23 August in the
    // Gregorian calendar, and must get the same UIDs. In 1-5-202, 5 is coatl and 202 is the vague
    // day: Izcalli opens the year, so day 2 of month 10 is 10 * 20 + 2. The third case raises the
    // number by one, which changes the UIDs and shifts the count.
    const Case cases[] = {
        {{"--anchor", "1521-08-13 = 1 coatl, 2 Xocotl Uetzi", "--from", "1521-08-13", "--to",
          "1521-08-14"},
         "Aztec count ('1521-08-13 = 1 coatl, 2 Xocotl Uetzi')",
         "-anchor-rd" + rata_die(test_dates::julian_calendar_day(1521, 8, 13)) + "-1-5-202", 0},
        {{"--anchor", "1521-08-23 = 1 coatl, 2 Xocotl Uetzi", "--calendar", "gregorian",
          "--from", "1521-08-23", "--to", "1521-08-24"},
         "Aztec count ('1521-08-23 = 1 coatl, 2 Xocotl Uetzi')",
         "-anchor-rd" + rata_die(test_dates::sys_days_of(1521, 8, 23)) + "-1-5-202", 0},
        {{"--anchor", "1521-08-13 = 2 coatl, 2 Xocotl Uetzi", "--from", "1521-08-13", "--to",
          "1521-08-14"},
         "Aztec count ('1521-08-13 = 2 coatl, 2 Xocotl Uetzi')",
         "-anchor-rd" + rata_die(test_dates::julian_calendar_day(1521, 8, 13)) + "-2-5-202", 1},
    };
    for (const Case& c : cases) {
        const CommandOutcome outcome = run_ics(c.arguments, 0);
        ASSERT_EQ(status_of(outcome), 0) << c.name << outcome.err;
        std::string escaped = c.name;
        // One replacement is enough, as each name has a single comma. Escaped, the line is 66
        // octets long and so is not folded, which lets the search find it whole.
        escaped.replace(escaped.find(','), 1, "\\,");
        EXPECT_NE(outcome.out.find("\r\nX-WR-CALNAME:" + escaped + "\r\n"), std::string::npos)
            << outcome.out.substr(0, 300);
        const std::vector<ParsedEvent> events = parse_events(outcome.out);
        ASSERT_EQ(events.size(), 2u) << c.name;
        // The date in front is Gregorian even where the range was typed in the Julian calendar.
        EXPECT_EQ(events[0].uid, "1521-08-23" + c.suffix + "@quelvandor");
        EXPECT_EQ(events[1].uid, "1521-08-24" + c.suffix + "@quelvandor");
        const test_dates::CasoChronoPlace caso =
            test_dates::caso_chrono_place(test_dates::sys_days_of(1521, 8, 23));
        EXPECT_TRUE(events[0].summary.starts_with(
            std::to_string((caso.number - 1 + c.number_shift) % 13 + 1) + " coatl, 2 Xocotl Uetzi"))
            << events[0].summary;
    }
}

}  // namespace
}  // namespace quelvandor
