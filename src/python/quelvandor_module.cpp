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

// Where every date typed in Python is read. `calendar` (auto, gregorian or julian, the names
// the package has checked) and `anchor` are to be handed to parse_date here, and here alone,
// once it takes them; until then a Julian date or an anchor would be read wrongly, so they
// are refused as not implemented rather than ignored.
GregorianDate library_date(const std::string& text, const Text& what, const std::string& calendar,
                           const py::object& anchor) {
    if (calendar == "julian" || !anchor.is_none()) {
        PyErr_SetString(PyExc_NotImplementedError,
                        "calendar='julian' and anchor= wait for the library's wider span");
        throw py::error_already_set();
    }
    return what ? quelvandor::parse_date(text, *what) : quelvandor::parse_date(text);
}

Rule library_rule(const Text& text) {
    return text ? quelvandor::parse_rule(*text) : Rule::standard();
}

// One day after another from `first` to `last`, inclusive, each as JSON when asked for.
class DaySpan {
public:
    DaySpan(GregorianDate first, GregorianDate last, Rule rule)
        : next_(first), last_(last), rule_(rule), done_(last < first) {}

    std::string next() {
        if (done_) throw py::stop_iteration();
        const GregorianDate date = next_;
        if (date == last_) {
            done_ = true;
        } else {
            next_ = quelvandor::next_day(date);
        }
        return text_of(quelvandor::day_json(date, rule_));
    }

private:
    GregorianDate next_;
    GregorianDate last_;
    Rule rule_;
    bool done_;
};

// find's values in the order the command line reads them: the rule, the fields, --from and
// --count. The JSON and the note on fewer dates found than asked.
std::pair<std::string, std::string> find_json(const quelvandor::TypedDayQuery& typed,
                                              const std::string& from, bool previous,
                                              const Text& count, const Text& rule_text,
                                              const std::string& calendar,
                                              const py::object& anchor) {
    const Rule rule = library_rule(rule_text);
    const quelvandor::DayQuery query = quelvandor::typed_day_query(typed, rule.correlation());
    const GregorianDate start = library_date(from, "--from", calendar, anchor);
    const int asked = !count ? 1
                             : quelvandor::parse_whole_number(*count, "--count", 1,
                                                              quelvandor::most_found_days);
    const auto direction = previous ? quelvandor::SearchDirection::backward
                                    : quelvandor::SearchDirection::forward;
    const quelvandor::FoundDays found =
        quelvandor::found_days(query, rule, start, direction, asked);
    return {text_of(quelvandor::found_days_json(found, rule, asked)), found.note};
}

std::string compare_json(const std::string& date_text, const Text& rule_text,
                         const std::string& calendar, const py::object& anchor) {
    const GregorianDate date = library_date(date_text, std::nullopt, calendar, anchor);
    std::optional<Rule> custom;
    if (rule_text) custom = quelvandor::typed_custom_rule(*rule_text);
    return text_of(quelvandor::comparison_json(date, quelvandor::compared_rules(custom)));
}

// hours as the command line reads it; `today` is the local date of the process, the date of
// the place when neither a date nor a zone is given.
std::string hours_json(const quelvandor::TypedHours& typed, const std::string& today,
                       const std::string& calendar, const py::object& anchor) {
    if (!quelvandor::hours_of_place(typed)) {
        const quelvandor::SunTimes times =
            quelvandor::typed_sun_times(*typed.sunrise, *typed.sunset, typed.next_sunrise);
        return text_of(quelvandor::hour_table_json(times, quelvandor::divide_hours(times)));
    }
    const quelvandor::Coordinates place = quelvandor::parse_place(*typed.at);
    const quelvandor::LocalZone zone = typed.zone ? quelvandor::LocalZone::named(*typed.zone)
                                                  : quelvandor::LocalZone::from_environment();
    const GregorianDate date =
        typed.date ? library_date(*typed.date, "--date", calendar, anchor)
        : typed.zone ? zone.today()
                     : library_date(today, std::nullopt, calendar, anchor);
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
    py::class_<Rule>(module, "Rule", "A year-start rule as the library reads it.")
        .def_property_readonly("key", [](Rule rule) { return std::string(rule.key()); });
    py::class_<DaySpan>(module, "DaySpan", "The days from one date to another, inclusive.")
        .def(py::init<GregorianDate, GregorianDate, Rule>())
        .def("__iter__", [](DaySpan& span) -> DaySpan& { return span; })
        .def("__next__", &DaySpan::next, "The next day's JSON.");

    module.def("read_date", &library_date, py::arg("text"), py::arg("what"),
               py::arg("calendar"), py::arg("anchor"),
               "A date typed as YYYY-MM-DD (jd:N, rd:N), refused as the command line does.");
    module.def("read_rule", &library_rule, py::arg("text"),
               "A rule's name or a new year's day as MM-DD; None is the standard rule.");
    module.def("day_json", [](GregorianDate date, Rule rule) {
        return text_of(quelvandor::day_json(date, rule));
    }, "The JSON of `quelvandor day --json`.");
    module.def(
        "find_json",
        [](const Text& number, const Text& sign, const Text& month, const Text& month_day,
           bool ceremony, const Text& same_as, const std::string& from, bool previous,
           const Text& count, const Text& rule, const std::string& calendar,
           const py::object& anchor) {
            return find_json({number, sign, month, month_day, same_as, ceremony}, from, previous,
                             count, rule, calendar, anchor);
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
           const Text& date, const Text& tz, const std::string& today,
           const std::string& calendar, const py::object& anchor) {
            return hours_json({sunrise, sunset, next_sunrise, at, date, tz}, today, calendar,
                              anchor);
        },
        py::arg("sunrise"), py::arg("sunset"), py::arg("next_sunrise"), py::arg("at"),
        py::arg("date"), py::arg("tz"), py::arg("today"), py::arg("calendar"),
        py::arg("anchor"), "The JSON of `quelvandor hours --json`.");
    module.def("named_rules", &named_rules,
               "The named rules as (key, display name, new year's day as MM-DD or None).");
}
