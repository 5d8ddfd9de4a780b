// The C++ half of the Python module: the library's readers and reports, each answer the JSON
// text the command line's --json prints, parsed by the package around it. A Failure becomes
// ValueError when the values are refused and NothingFound (a LookupError) when there is
// nothing to show, with the command line's message.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <utility>

#include "calendar/date_texts.hpp"
#include "calendar/failure.hpp"
#include "calendar/gregorian_date.hpp"
#include "calendar/rule.hpp"
#include "formats/comparison.hpp"
#include "formats/day_json.hpp"
#include "formats/found_days.hpp"
#include "formats/hour_table_json.hpp"
#include "formats/name_lookup.hpp"
#include "formats/place_argument.hpp"
#include "formats/typed_hours.hpp"
#include "formats/typed_values.hpp"
#include "i18n/translate.hpp"
#include "time/hour_division.hpp"
#include "time/local_time.hpp"

namespace py = pybind11;
using quelvandor::GregorianDate;
using quelvandor::Json;
using quelvandor::Rule;

namespace {

using Text = std::optional<std::string>;

// Compact: the package parses it, and a span of days writes one per day.
std::string text_of(const Json& json) { return json.dump(); }

using quelvandor::CountChoice;

// The rule, the anchor and the calendar as the command line reads --rule, --anchor and
// --calendar: how the dates of a call are read and written, and what they are counted under.
CountChoice library_count(const Text& rule, const Text& anchor, const std::string& calendar) {
    return quelvandor::count_choice(rule, anchor, calendar);
}

// Where every date typed in Python is read: YYYY-MM-DD, jd:N or rd:N, in the count's calendar
// and within its rule's span.
GregorianDate library_date(const std::string& text, const Text& what, const CountChoice& count) {
    return quelvandor::parse_date(text, what ? std::string_view(*what) : std::string_view(_("date")),
                                  count.reading());
}

// One day after another from `first` to `last`, inclusive, each as JSON when asked for.
class DaySpan {
public:
    DaySpan(GregorianDate first, GregorianDate last, const CountChoice& count)
        : next_(first), last_(last), count_(count), done_(last < first) {}

    std::string next() {
        if (done_) throw py::stop_iteration();
        const GregorianDate date = next_;
        if (date == last_) {
            done_ = true;
        } else {
            next_ = quelvandor::next_day(date);
        }
        return text_of(quelvandor::day_json(date, count_.rule, count_.calendar));
    }

private:
    GregorianDate next_;
    GregorianDate last_;
    CountChoice count_;
    bool done_;
};

// find's values in the order the command line reads them: the rule, the fields, --from and
// --count. The JSON and the note on fewer dates found than asked.
std::pair<std::string, std::string> find_json(const quelvandor::TypedDayQuery& typed,
                                              const std::string& from, bool previous,
                                              const Text& count_text, const CountChoice& count) {
    const quelvandor::DayQuery query =
        quelvandor::typed_day_query(typed, count.rule, count.reading());
    const GregorianDate start = library_date(from, "--from", count);
    const int asked = !count_text ? 1
                                  : quelvandor::parse_whole_number(
                                        *count_text, "--count", 1,
                                        quelvandor::most_found_days(count.rule));
    const auto direction = previous ? quelvandor::SearchDirection::backward
                                    : quelvandor::SearchDirection::forward;
    const quelvandor::FoundDays found =
        quelvandor::found_days(query, count.rule, count.calendar, start, direction, asked);
    return {text_of(quelvandor::found_days_json(found, count.rule, count.calendar, asked)),
            found.note};
}

// compare's date is read within the widest span: the rules that do not reach it are left
// out. A custom new year's day or an anchor adds a row.
std::string compare_json(const std::string& date_text, const Text& rule_text,
                         const std::string& calendar_text, const Text& anchor) {
    const quelvandor::DateCalendar calendar = quelvandor::parse_calendar(calendar_text);
    const GregorianDate date = quelvandor::parse_date(
        date_text, _("date"), {calendar, quelvandor::continuous_count_span});
    return text_of(quelvandor::comparison_json(
        date, quelvandor::compared_rules(quelvandor::typed_added_rule(rule_text, anchor, calendar)),
        calendar));
}

// hours as the command line reads it; `today` is the local date of the process, the date of
// the place when neither a date nor a zone is given.
std::string hours_json(const quelvandor::TypedHours& typed, const std::string& today) {
    // The hours take the fixed new year's dates, 1940-2099, as the command line's do.
    const CountChoice count = library_count(std::nullopt, std::nullopt, "auto");
    if (!quelvandor::hours_of_place(typed)) {
        const quelvandor::SunTimes times =
            quelvandor::typed_sun_times(*typed.sunrise, *typed.sunset, typed.next_sunrise);
        return text_of(quelvandor::hour_table_json(times, quelvandor::divide_hours(times)));
    }
    const quelvandor::Coordinates place = quelvandor::parse_place(*typed.at);
    const quelvandor::LocalZone zone = typed.zone ? quelvandor::LocalZone::named(*typed.zone)
                                                  : quelvandor::LocalZone::from_environment();
    const GregorianDate date =
        typed.date ? library_date(*typed.date, "--date", count)
        : typed.zone ? zone.today()
                     : library_date(today, std::nullopt, count);
    const quelvandor::PlaceHourTable hours =
        quelvandor::place_hour_table(place, date, zone, typed.zone.has_value());
    return text_of(quelvandor::place_hour_table_json(place, date, zone, hours));
}

py::list named_rules() {
    py::list rules;
    for (const quelvandor::NamedRule& named : quelvandor::named_rules) {
        const Rule rule = Rule::named(named.id);
        const auto offset = rule.year_start_offset();
        rules.append(py::make_tuple(
            std::string(named.key), std::string(named.display_name),
            offset ? py::object(py::str(quelvandor::new_year_text(*offset))) : py::none()));
    }
    return rules;
}

}  // namespace

PYBIND11_MODULE(_quelvandor, module) {
    module.doc() = "The library of The Quelvandor; the package quelvandor is its interface.";

    static py::exception<quelvandor::Failure> nothing_found(module, "NothingFound",
                                                            PyExc_LookupError);
    nothing_found.doc() = "A search, or the sun of a place, with nothing to show.";
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown) std::rethrow_exception(thrown);
        } catch (const quelvandor::Failure& failure) {
            switch (failure.kind()) {
                case quelvandor::FailureKind::refused:
                    PyErr_SetString(PyExc_ValueError, failure.message().c_str());
                    return;
                case quelvandor::FailureKind::nothing_found:
                    nothing_found(failure.message().c_str());
                    return;
                case quelvandor::FailureKind::not_written:
                case quelvandor::FailureKind::system:
                    PyErr_SetString(PyExc_OSError, failure.message().c_str());
                    return;
            }
        }
    });

    py::class_<GregorianDate>(module, "Date", "A date as the library reads it.")
        .def_readonly("year", &GregorianDate::year)
        .def_readonly("month", &GregorianDate::month)
        .def_readonly("day", &GregorianDate::day)
        .def("iso", [](GregorianDate date) { return quelvandor::iso_date(date); },
             "The date as YYYY-MM-DD.");
    py::class_<CountChoice>(module, "Count",
                            "A rule or an anchor, and the calendar dates are read and written in.")
        .def_property_readonly("key", [](const CountChoice& count) {
            return std::string(count.rule.key());
        });
    py::class_<DaySpan>(module, "DaySpan", "The days from one date to another, inclusive.")
        .def(py::init<GregorianDate, GregorianDate, CountChoice>())
        .def("__iter__", [](DaySpan& span) -> DaySpan& { return span; })
        .def("__next__", &DaySpan::next, "The next day's JSON.");

    module.def("read_count", &library_count, py::arg("rule"), py::arg("anchor"),
               py::arg("calendar"),
               "A rule (None: the standard one) or an anchor, and a calendar (auto, gregorian or "
               "julian), refused as the command line refuses --rule, --anchor and --calendar.");
    module.def("read_date", &library_date, py::arg("text"), py::arg("what"), py::arg("count"),
               "A date typed as YYYY-MM-DD (-YYYY before the year 1), jd:N or rd:N, in the "
               "count's calendar and span, refused as the command line does.");
    module.def("day_json", [](GregorianDate date, const CountChoice& count) {
        return text_of(quelvandor::day_json(date, count.rule, count.calendar));
    }, "The JSON of `quelvandor day --json`.");
    module.def(
        "find_json",
        [](const Text& number, const Text& sign, const Text& month, const Text& month_day,
           bool ceremony, const Text& same_as, const std::string& from, bool previous,
           const Text& count, const Text& rule, const std::string& calendar,
           const Text& anchor) {
            return find_json({number, sign, month, month_day, same_as, ceremony}, from, previous,
                             count, library_count(rule, anchor, calendar));
        },
        py::arg("number"), py::arg("sign"), py::arg("month"), py::arg("month_day"),
        py::arg("ceremony"), py::arg("same_as"), py::arg("from_"), py::arg("previous"),
        py::arg("count"), py::arg("rule"), py::arg("calendar"), py::arg("anchor"),
        "The JSON of `quelvandor find --json` and the note on fewer dates than asked.");
    module.def("compare_json", &compare_json, py::arg("date"), py::arg("rule"),
               py::arg("calendar"), py::arg("anchor"),
               "The JSON of `quelvandor compare --json`.");
    module.def(
        "hours_json",
        [](const Text& sunrise, const Text& sunset, const Text& next_sunrise, const Text& at,
           const Text& date, const Text& tz, const std::string& today) {
            return hours_json({sunrise, sunset, next_sunrise, at, date, tz}, today);
        },
        py::arg("sunrise"), py::arg("sunset"), py::arg("next_sunrise"), py::arg("at"),
        py::arg("date"), py::arg("tz"), py::arg("today"),
        "The JSON of `quelvandor hours --json`.");
    module.def("named_rules", &named_rules,
               "The named rules as (key, display name, new year's day as MM-DD or None).");
}
