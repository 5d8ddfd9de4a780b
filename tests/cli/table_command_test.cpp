// table: every JSON line against day --json of its day, the CSV read back by a reader of its
// own against the JSON, the text's columns against the JSON, the lines handed out a day at a
// time; and day --format's lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "calendar/failure.hpp"
#include "command_runner.hpp"
#include "support/spanish_messages.hpp"

namespace quelvandor {
namespace {

using json = nlohmann::ordered_json;
using testing::lines_of;
using testing::run_cli;

// One of each kind of rule: the three fixed ones, a new year's day of one's own and Caso's.
const char* const rules[] = {"sahagun", "duran", "vaillant", "05-01", "caso"};

// Runs the table with --json and parses its lines, one object for each day. A failed status is
// reported with EXPECT because an ASSERT cannot be used in a function that returns a value;
// callers therefore check the size before they index. A line that is not JSON makes parse throw,
// which fails the calling test.
std::vector<json> json_lines(const char* rule, const std::string& from, const std::string& to) {
    const CommandOutcome table = run_cli({"table", "--from", from, "--to", to, "--rule", rule, "--json"});
    EXPECT_EQ(status_of(table), 0) << table.err;
    std::vector<json> days;
    for (const std::string& line : lines_of(table.out)) days.push_back(json::parse(line));
    return days;
}

TEST(TableCommand, EachJsonLineIsTheCompactObjectOfDayJson) {
    for (const char* rule : rules) {
        SCOPED_TRACE(rule);
        const CommandOutcome table =
            run_cli({"table", "--from", "2024-01-01", "--to", "2025-03-31", "--rule", rule, "--json"});
        ASSERT_EQ(status_of(table), 0) << table.err;
        EXPECT_EQ(table.err, "");
        ASSERT_TRUE(table.out.ends_with("}\n"));
        const std::vector<std::string> lines = lines_of(table.out);
        // 2024 is a leap year, so the range holds 366 days and then 31 + 28 + 31 = 90 of 2025: 456
        // lines with both ends included.
        ASSERT_EQ(lines.size(), 456u);
        int uncounted = 0;
        int without_bearer = 0;
        std::optional<json> before;
        for (const std::string& line : lines) {
            const json day = json::parse(line);
            // The day's own JSON is parsed and dumped again, and dump without an argument writes
            // no indentation. The json alias is ordered_json, which keeps the keys in the order
            // read, so comparing the two as text also compares the order of their keys.
            const CommandOutcome alone =
                run_cli({"day", day["date"], "--rule", rule, "--json"});
            // The same keys in the same order and the same values, without the indentation.
            EXPECT_EQ(line, json::parse(alone.out).dump()) << day["date"];
            uncounted += day["uncounted"] == true;
            // The key is looked for before it is read, because day is const and operator[] on a
            // const object requires the key to exist. An object without the key is not counted
            // here; a bearer that is present and null is.
            without_bearer += day.contains("year_bearer") && day["year_bearer"].is_null();
            if (before) {
                // Dates written as YYYY-MM-DD sort as text in the order of time. Strictly rising
                // dates, the number of lines and the two end dates checked below together leave no
                // room for a day skipped or repeated.
                EXPECT_LT((*before)["date"], day["date"]);
            }
            before = day;
        }
        EXPECT_EQ(json::parse(lines.front())["date"], "2024-01-01");
        EXPECT_EQ(json::parse(lines.back())["date"], "2025-03-31");
        // Fifteen months from a leap year's January hold one uncounted day under each fixed
        // rule (2025-02-01 under sahagun's), and one Nemontemi of Caso's.
        const bool caso = std::string(rule) == "caso";
        EXPECT_EQ(uncounted, caso ? 0 : 1);
        EXPECT_EQ(without_bearer, caso ? 5 : 0);
    }
}

TEST(TableCommand, OneDayAndTheEndsOfTheDates) {
    // Equal ends give one line, which shows that --from and --to are both part of the range.
    EXPECT_EQ(lines_of(run_cli({"table", "--from", "2026-12-24", "--to", "2026-12-24"}).out).size(), 1u);
    // 2099-12-31 is the last date a fixed new year's day can count, so the table has to finish
    // there without needing the day after it.
    const std::vector<json> ends = json_lines("sahagun", "2099-12-30", "2099-12-31");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends.back()["date"], "2099-12-31");
    const std::vector<json> starts = json_lines("caso", "1940-01-01", "1940-01-02");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts.front()["date"], "1940-01-01");
}

// RFC 4180 read back: records of fields, a quoted field taking commas, doubled quotes and line
// breaks, every record ended by CRLF.
std::vector<std::vector<std::string>> read_csv(const std::string& text) {
    // The three variables are the state of the reader: the field being filled, the record it will
    // join and the records already ended. One turn of the loop reads one field and the separator
    // after it.
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        // Quotes count as such at the start of a field. The inner loop then takes commas and line
        // breaks as plain text, until it meets a quote that is not doubled.
        if (text[i] == '"') {
            for (++i; i < text.size(); ++i) {
                if (text[i] != '"') {
                    // For the input "a""b" in quotes, the first inner quote is followed by
                    // another, so one quote is kept and both are passed over: the field becomes
                    // a"b. The last quote has no partner and ends the loop with i still on it.
                    field += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    break;
                }
            }
            ++i;  // the closing quote
        }
        // Reads an unquoted field up to its separator. After a quoted field it normally stops at
        // once, since i is already on the comma or the line end.
        while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
            field += text[i++];
        }
        // Text that stops without a separator is a failure, and the unfinished record is left out
        // of the result, so the size checks in the callers notice it as well.
        if (i == text.size()) {
            ADD_FAILURE() << "the last record has no CRLF";
            break;
        }
        // exchange hands over the field and leaves an empty one for the next turn. An empty cell
        // is kept: in "a,\r\n" the turn after the comma reads no characters and pushes "", which
        // makes two fields.
        record.push_back(std::exchange(field, {}));
        if (text[i] == ',') {
            ++i;
            continue;
        }
        EXPECT_EQ(text.compare(i, 2, "\r\n"), 0) << "a record ends without CRLF at " << i;
        // Two characters are passed over even when the check above has failed, so the loop moves
        // forward on malformed text too.
        i += 2;
        records.push_back(std::exchange(record, {}));
    }
    return records;
}

// The JSON's names of plain values, nested ones joined by dots.
void flatten(const json& object, const std::string& prefix, std::vector<std::string>& names) {
    // Walks the object depth first in key order, which gives the order the CSV header is expected
    // to have. The prefix already ends in its dot: the key "ruler" under "week" becomes
    // "week.ruler". A null counts as a plain value and keeps its name. Names are appended, so the
    // caller passes an empty vector.
    for (const auto& item : object.items()) {
        const std::string name = prefix + item.key();
        if (item.value().is_object()) {
            flatten(item.value(), name + ".", names);
        } else {
            names.push_back(name);
        }
    }
}

// The cell a name should have: a number in digits, true or false, a text as it is; nothing
// for null and for a value the day has not.
std::string expected_cell(const json& day, const std::string& name) {
    // The pointer goes down one level for each part of the name. For "year_bearer.number" the dot
    // is at 11, so the first key is "year_bearer" and the search goes on from 12 with "number",
    // where no further dot is found and the loop ends.
    const json* value = &day;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = name.find('.', start);
        const std::string key = name.substr(start, dot == std::string::npos ? dot : dot - start);
        // This covers both ways a nested value can be absent: the outer key is missing, or it is
        // there but null, and null is not an object. Testing first is also what makes the const
        // operator[] on the next line valid.
        if (!value->is_object() || !value->contains(key)) return "";
        value = &(*value)[key];
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // The name was found but holds null, as the bearer of Caso's Nemontemi does. It has to be
    // caught here, since asking null for a string would throw.
    if (value->is_null()) return "";
    if (value->is_boolean()) return value->get<bool>() ? "true" : "false";
    if (value->is_number_integer()) return std::to_string(value->get<long long>());
    return value->get<std::string>();
}

TEST(TableCommand, TheCsvReadBackHoldsTheJsonFieldByField) {
    for (const char* rule : rules) {
        SCOPED_TRACE(rule);
        const CommandOutcome csv =
            run_cli({"table", "--from", "2024-01-01", "--to", "2025-03-31", "--rule", rule, "--csv"});
        ASSERT_EQ(status_of(csv), 0) << csv.err;
        const std::vector<std::vector<std::string>> records = read_csv(csv.out);
        const std::vector<json> days = json_lines(rule, "2024-01-01", "2025-03-31");
        // One record more than there are days, for the header. The assertion comes first because
        // row + 1 is used as an index below.
        ASSERT_EQ(records.size(), days.size() + 1);

        // The header: the names of a counted day with a bearer, nested ones with dots.
        std::vector<std::string> names;
        for (const json& day : days) {
            // The names have to come from a day that has them all: an uncounted day lacks fields,
            // and a null bearer would give "year_bearer" in place of its nested names. The order
            // of the conditions matters, since the bearer is read after the day is known to be
            // counted.
            if (day["uncounted"] == false && !day["year_bearer"].is_null()) {
                flatten(day, "", names);
                break;
            }
        }
        EXPECT_EQ(records.front(), names);
        // These names are written out by hand because the comparison above relies on flatten, and
        // a change to how it joins names should not pass unnoticed.
        for (const char* nested : {"rule.name", "rule.new_year", "year_bearer.number",
                                   "year_bearer.sign_name", "week.sign_name", "week.ruler"}) {
            EXPECT_NE(std::find(names.begin(), names.end(), nested), names.end()) << nested;
        }
        for (std::size_t row = 0; row < days.size(); ++row) {
            const std::vector<std::string>& cells = records[row + 1];
            // Rows keep the header's width even on days without some of the values: a missing
            // value is an empty cell, not a missing one.
            ASSERT_EQ(cells.size(), names.size()) << row;
            for (std::size_t column = 0; column < names.size(); ++column) {
                EXPECT_EQ(cells[column], expected_cell(days[row], names[column]))
                    << days[row]["date"] << " " << names[column];
            }
        }
    }
}

TEST(TableCommand, TheCsvOfTheUncountedDayAndOfCasosNemontemi) {
    const std::vector<std::vector<std::string>> uncounted =
        read_csv(run_cli({"table", "--from", "2024-02-29", "--to", "2024-02-29", "--rule", "duran", "--csv"}).out);
    ASSERT_EQ(uncounted.size(), 2u);
    // Eight cells have a value: the date's own fields, the rule's two, and uncounted. With a new
    // year on 03-01, the leap day 2024-02-29 falls just before it and stays outside the count.
    std::vector<std::string> row{"2024-02-29", "gregorian", "2460370", "738945", "Thursday",
                                 "duran", "03-01", "true"};
    // Growing the vector adds empty strings, so the comparison requires each cell after "true" to
    // be present and empty, however many columns the header has.
    row.resize(uncounted.front().size());
    EXPECT_EQ(uncounted.back(), row);

    const std::vector<std::vector<std::string>> nemontemi =
        read_csv(run_cli({"table", "--from", "1940-10-19", "--to", "1940-10-19", "--rule", "caso", "--csv"}).out);
    ASSERT_EQ(nemontemi.size(), 2u);
    const std::vector<std::string>& header = nemontemi.front();
    // Finds a cell through the header, so these checks hold whatever the order of the columns.
    const auto cell = [&](const char* name) {
        const auto at = std::find(header.begin(), header.end(), name);
        EXPECT_NE(at, header.end()) << name;
        return nemontemi.back()[static_cast<std::size_t>(at - header.begin())];
    };
    EXPECT_EQ(cell("rule.name"), "caso");
    // Caso's rule has no fixed new year's day, so the cell is empty although the rule itself is
    // named.
    EXPECT_EQ(cell("rule.new_year"), "");
    EXPECT_EQ(cell("uncounted"), "false");
    EXPECT_EQ(cell("solar_month_name"), "Nemontemi");
    EXPECT_EQ(cell("solar_month_day"), "1");
    // The day is counted and has a month and a day, but no bearer. The null bearer leaves both of
    // its dotted columns empty, and the year of the cycle and the honoring cell are empty with it.
    EXPECT_EQ(cell("year_bearer.number"), "");
    EXPECT_EQ(cell("year_bearer.sign_name"), "");
    EXPECT_EQ(cell("cycle_year"), "");
    EXPECT_EQ(cell("honoring"), "");
}

// Where each column of the text begins.
constexpr std::size_t weekday_column = 12, count_column = 23, solar_column = 40,
                      bearer_column = 62;

std::string column_text(const std::string& line, std::size_t from, std::size_t to) {
    // substr throws when it starts beyond the end, so a short line gives an empty text instead.
    // The padding after the value is then removed, while the blank inside "1 acatl" stays.
    std::string text = from < line.size() ? line.substr(from, to - from) : "";
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

TEST(TableCommand, TheTextColumnsSayWhatTheJsonHolds) {
    for (const char* rule : rules) {
        SCOPED_TRACE(rule);
        const std::vector<std::string> lines = lines_of(
            run_cli({"table", "--from", "2024-01-01", "--to", "2025-03-31", "--rule", rule}).out);
        const std::vector<json> days = json_lines(rule, "2024-01-01", "2025-03-31");
        ASSERT_EQ(lines.size(), days.size());
        for (std::size_t i = 0; i < days.size(); ++i) {
            const json& day = days[i];
            const std::string& line = lines[i];
            SCOPED_TRACE(line);
            // The boundaries are byte offsets, which serves here because the English lines are
            // plain ASCII. The padding is stripped before comparing, so each value must also fit
            // between its column and the next.
            EXPECT_EQ(column_text(line, 0, weekday_column), day["date"]);
            EXPECT_EQ(column_text(line, weekday_column, count_column), day["weekday"]);
            const bool uncounted = day["uncounted"];
            // An uncounted day has no number or sign to read, and the conditional keeps those keys
            // from being looked up for it.
            EXPECT_EQ(column_text(line, count_column, solar_column),
                      uncounted ? "-"
                                : std::to_string(day["number"].get<int>()) + " " +
                                      day["sign_name"].get<std::string>());
            EXPECT_EQ(column_text(line, solar_column, bearer_column),
                      uncounted ? "uncounted leap day"
                                : std::to_string(day["solar_month_day"].get<int>()) + " " +
                                      day["solar_month_name"].get<std::string>());
            const bool bearer = day.contains("year_bearer") && !day["year_bearer"].is_null();
            // The last column runs to the end of the line, so stray text after the bearer would
            // fail. A missing bearer and a null one are both shown as a dash.
            EXPECT_EQ(column_text(line, bearer_column, line.size()),
                      bearer ? std::to_string(day["year_bearer"]["number"].get<int>()) + " " +
                                   day["year_bearer"]["sign_name"].get<std::string>()
                             : "-");
        }
    }
}

TEST(TableCommand, TheTextOfTheWorkedExampleTheUncountedDayAndCasosNemontemi) {
    // From one day to the next the number and the sign advance together, 1 acatl to 2 ocelotl,
    // while the bearer stays the same within the year.
    EXPECT_EQ(run_cli({"table", "--from", "2026-12-24", "--to", "2026-12-25"}).out,
              "2026-12-24  Thursday   1 acatl          6 Tititl              1 tochtli\n"
              "2026-12-25  Friday     2 ocelotl        7 Tititl              1 tochtli\n");
    // The count passes over the leap day: 11 ollin on the 28th is followed by 12 tecpatl on 1
    // March, not on the 29th. The same step goes from 5 Nemontemi to the first day of Atlcoualco
    // and changes the bearer from 11 acatl to 12 tecpatl.
    EXPECT_EQ(run_cli({"table", "--from", "2024-02-28", "--to", "2024-03-01", "--rule", "duran"}).out,
              "2024-02-28  Wednesday  11 ollin         5 Nemontemi           11 acatl\n"
              "2024-02-29  Thursday   -                uncounted leap day    -\n"
              "2024-03-01  Friday     12 tecpatl       1 Atlcoualco          12 tecpatl\n");
    // Entering the Nemontemi does not interrupt Caso's count, which goes from 6 tecpatl to 7
    // quiahuitl, but the bearer becomes a dash.
    EXPECT_EQ(run_cli({"table", "--from", "1940-10-18", "--to", "1940-10-19", "--rule", "caso"}).out,
              "1940-10-18  Friday     6 tecpatl        20 Tititl             6 tecpatl\n"
              "1940-10-19  Saturday   7 quiahuitl      1 Nemontemi           -\n");
}

// Columns counted as characters, not bytes.
std::size_t columns_of(const std::string& text) {
    std::size_t columns = 0;
    // Adds 1 for a byte that begins a character and 0 for a UTF-8 continuation byte: "miércoles"
    // is ten bytes and nine columns.
    for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return columns;
}

TEST(TableCommand, InSpanishTheColumnsStandWhereTheyDoInEnglish) {
    const testing::SpanishMessages spanish;
    const std::vector<std::string> lines = lines_of(
        run_cli({"table", "--from", "2024-02-26", "--to", "2024-03-03", "--rule", "duran"}).out);
    ASSERT_EQ(lines.size(), 7u);
    // Index 2 is the third day from 2024-02-26, that is the 28th. "miércoles" is followed by two
    // blanks, as "Wednesday" is in English, because both are nine characters wide.
    EXPECT_EQ(lines[2], "2024-02-28  miércoles  11 ollin         5 Nemontemi           11 acatl");
    EXPECT_EQ(lines[3], "2024-02-29  jueves     -                día 366 sin cuenta    -");
    EXPECT_EQ(lines[5], "2024-03-02  sábado     13 quiahuitl     2 Atlcoualco          12 tecpatl");
    for (const std::string& line : lines) {
        // The bearer has single blanks inside, as in "11 acatl", so the last pair of blanks is the
        // gap before it. The result is a byte offset: on the line with "miércoles" it is 63, and
        // counting characters up to it gives the 62 that the constant requires.
        const std::size_t bearer = line.rfind("  ") + 2;
        EXPECT_EQ(columns_of(line.substr(0, bearer)), bearer_column) << line;
    }
    // Without UTF-8, the accents go and the columns stay.
    const std::vector<std::string> ascii = lines_of(
        run_cli({"table", "--from", "2024-02-28", "--to", "2024-02-29", "--rule", "duran"},
                Glyphs::ascii).out);
    ASSERT_EQ(ascii.size(), 2u);
    EXPECT_EQ(ascii[0], "2024-02-28  miercoles  11 ollin         5 Nemontemi           11 acatl");
    EXPECT_EQ(ascii[1], "2024-02-29  jueves     -                dia 366 sin cuenta    -");
}

// What a program reads (JSON lines, CSV, a template's fields) is the same in every language.
TEST(TableCommand, TheJsonTheCsvAndTheFormatAreTheSameInSpanish) {
    const std::vector<std::vector<std::string>> arguments{
        {"table", "--from", "2024-02-20", "--to", "2024-03-10", "--rule", "duran", "--json"},
        {"table", "--from", "2024-02-20", "--to", "2024-03-10", "--rule", "caso", "--csv"},
        {"day", "2026-12-24", "--format", "{weekday} {sign_meaning} {honoring}"},
    };
    std::vector<std::string> english;
    // The English outputs are collected before the Spanish messages exist. Constructing that
    // object any earlier would compare Spanish with Spanish.
    for (const auto& a : arguments) english.push_back(run_cli(a).out);
    const testing::SpanishMessages spanish;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        EXPECT_EQ(run_cli(arguments[i]).out, english[i]) << arguments[i][0];
    }
    // Holds the template's line to its exact words, so that two runs failing alike with empty
    // outputs cannot pass for agreement.
    EXPECT_EQ(english.back(), "Thursday reed Ilamatecutli (Tonantzin)\n");
}

// The lines go out one at a time, each as it is made, and a write that fails stops the table.
TEST(TableCommand, HandsOutALineADayAndStopsWhereTheOutputFails) {
    // Calls run_command_line directly with a writer of its own, since the test is about the
    // separate pieces handed to it. The context supplies fixed values for today and now, so the
    // run does not depend on the clock.
    const CommandContext context{.today = testing::fixed_today, .now = testing::fixed_now};
    for (const char* form : {"--json", "--csv", ""}) {
        SCOPED_TRACE(form);
        std::vector<std::string> arguments{"table", "--from", "1940-01-01", "--to", "2099-12-31"};
        // The empty form stands for the text table, and no argument is added for it.
        if (*form) arguments.push_back(form);
        std::size_t pieces = 0;
        std::size_t longest = 0;
        const CommandOutcome whole =
            run_command_line(arguments, context, [&](std::string_view piece) {
                ++pieces;
                longest = std::max(longest, piece.size());
                // find gives the first line break, so requiring it in the last position means that
                // the piece is one whole line with no other break inside.
                EXPECT_EQ(piece.find('\n'), piece.size() - 1);
            });
        EXPECT_EQ(status_of(whole), 0) << whole.err;
        // 1940 to 2099 are 160 years: 160 x 365 = 58400, plus 40 leap days from 1940 to 2096, with
        // 2000 among them, makes 58440. The comparison with "--csv" adds 1 for the header.
        EXPECT_EQ(pieces, 58440u + (std::string(form) == "--csv"));
        // A bound on the largest piece: a table gathered in memory and written in one go would be
        // far beyond it.
        EXPECT_LT(longest, 1000u);

        std::size_t written = 0;
        const CommandOutcome cut = run_command_line(arguments, context, [&](std::string_view) {
            // The third write throws as a broken pipe would. The counter is raised before the
            // throw, so a value still at 3 afterwards shows that no other line was offered once
            // the output had failed.
            if (++written == 3) throw Failure::not_written("cannot write to standard output: Broken pipe");
        });
        EXPECT_EQ(written, 3u);
        // The failure does not escape from run_command_line: it comes back as status 1 with its
        // message on one line of standard error.
        EXPECT_EQ(status_of(cut), 1);
        EXPECT_EQ(cut.err, "quelvandor: cannot write to standard output: Broken pipe\n");
    }
}

// The arguments that follow "day", and the line expected without its line break.
struct FormatCase {
    std::vector<std::string> arguments;
    std::string line;
};

TEST(DayFormat, PrintsTheNamedFieldsOnOneLine) {
    // Doubled braces stand for literal ones. In "{{{number}}}" the first pair gives a brace,
    // {number} gives 1 and the last pair closes it, so "{1}" is printed, while "{{sign_name}}"
    // stays a name in braces. A field the day has no value for prints nothing, which the square
    // brackets make visible as []. The same date gives 1 under the default rule and 11 under
    // Caso's. The last case has no date and expects 2024-06-15, so it rests on the fixed today of
    // the test runs.
    const FormatCase cases[] = {
        {{"2026-12-24", "--format", "{number} {sign_name}"}, "1 acatl"},
        {{"2026-12-24", "--format", "{year_bearer.number} {year_bearer.sign_name}"}, "1 tochtli"},
        {{"2026-12-24", "--format", "{{{number}}} {{sign_name}}"}, "{1} {sign_name}"},
        {{"2026-12-24", "--format", "{date} {weekday} {rule.name} {rule.new_year}"},
         "2026-12-24 Thursday sahagun 02-02"},
        {{"2026-12-24", "--format", "{uncounted} {moveable_ceremony} [{ceremony}]"},
         "false true [Quetzalcoatl]"},
        {{"2026-12-25", "--format", "{moveable_ceremony} [{ceremony}]"}, "false []"},
        {{"2026-12-24", "--format", "{week.sign_name}/{week.ruler}"}, "acatl/Chalchihuitlicue"},
        {{"2026-12-24", "--format", "{number}", "--rule", "caso"}, "11"},
        {{"2026-12-24", "--format", "[{rule.new_year}]", "--rule", "caso"}, "[]"},
        {{"2024-02-29", "--format", "[{number}] {uncounted} [{year_bearer.number}]", "--rule", "duran"},
         "[] true []"},
        {{"1940-10-19", "--format", "{solar_month_day} {solar_month_name} [{year_bearer.number}] [{cycle_year}]",
          "--rule", "caso"},
         "1 Nemontemi [] []"},
        {{"--format", "{date}"}, "2024-06-15"},
    };
    for (const FormatCase& c : cases) {
        std::vector<std::string> arguments{"day"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CommandOutcome outcome = run_cli(arguments);
        EXPECT_EQ(status_of(outcome), 0) << c.arguments[0] << outcome.err;
        EXPECT_EQ(outcome.out, c.line + "\n") << c.arguments[0] << " " << c.arguments[2];
    }
}

TEST(DayFormat, TheFieldsAreThoseOfTheJson) {
    // 2026-12-24 is a counted day with a bearer, so flattening its JSON gives the nested names as
    // well as the plain ones.
    const json day = json::parse(run_cli({"day", "2026-12-24", "--json"}).out);
    std::vector<std::string> names;
    flatten(day, "", names);
    const CommandOutcome unknown = run_cli({"day", "2026-12-24", "--format", "{bearer}"});
    EXPECT_EQ(status_of(unknown), 2);
    std::string listed;
    // Builds the list as the message prints it, in the JSON's order, with a comma and a blank
    // before each name but the first. A field added to the JSON is then expected in the message
    // without a change here.
    for (const std::string& name : names) listed += (listed.empty() ? "" : ", ") + name;
    EXPECT_EQ(unknown.err,
              "quelvandor: --format: no field is named 'bearer'; the fields are " + listed + "\n");
    // Every field the JSON has is one a template takes, and gives its value.
    for (const std::string& name : names) {
        const CommandOutcome one = run_cli({"day", "2026-12-24", "--format", "{" + name + "}"});
        EXPECT_EQ(one.out, expected_cell(day, name) + "\n") << name;
    }
}

}  // namespace
}  // namespace quelvandor
