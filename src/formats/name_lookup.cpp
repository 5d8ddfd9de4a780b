// Looking up numbers, signs and twenty-day months by their digits or their names.
#include "formats/name_lookup.hpp"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "calendar/name_spellings.hpp"
#include "calendar/name_tables.hpp"
#include "calendar/ascii_text.hpp"
#include "calendar/failure.hpp"
#include "i18n/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

std::string quoted(std::string_view text) { return quoted_printable(text, 40); }

std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// Decimal digits, with blanks around them as a name may have.
bool is_digits(std::string_view text) {
    text = without_blanks_around(text);
    return !text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), is_ascii_digit);
}

// One way of typing a row's name: its key, and the text a near miss is answered with (the
// program's spelling for the Nahuatl names, the meaning itself in either language).
struct Spelling {
    int row;
    std::string key;
    std::string_view shown;
};

// The ways of typing the rows of one kind of name: the names of `tables` and each row's
// `other_spellings`, which answer a near miss with the first table's name.
template <typename Row>
std::vector<Spelling> spellings_of(std::initializer_list<const NameTable<Row>*> tables,
                                   const NameTable<Row>& other_spellings) {
    std::vector<Spelling> spellings;
    for (const NameTable<Row>* table : tables) {
        for (int row = Row::first; row <= Row::last; ++row) {
            spellings.push_back({row, name_key((*table)[Row{row}]), (*table)[Row{row}]});
        }
    }
    for (int row = Row::first; row <= Row::last; ++row) {
        for_each_spelling(other_spellings[Row{row}], [&](std::string_view spelling) {
            spellings.push_back({row, name_key(spelling), (**tables.begin())[Row{row}]});
        });
    }
    return spellings;
}

// The refusals of one kind of name as whole messages, which a language words by the kind (a
// twenty-day month is feminine in Spanish, a sign masculine): the name as typed, then the
// nearest name and what is accepted.
struct UnknownNameMessages {
    const char* unknown;
    const char* unknown_nearly;
};

// The refusal of a name: what is accepted, and the nearest name when there is one.
Failure unknown_name(std::string_view text, const UnknownNameMessages& messages,
                     std::string_view accepted, const std::vector<Spelling>& spellings) {
    const std::string key = name_key(text);
    const Spelling* best = nullptr;
    std::size_t best_distance = 0;
    for (const Spelling& spelling : spellings) {
        const std::size_t distance = edit_distance(key, spelling.key);
        if (!best || distance < best_distance) {
            best = &spelling;
            best_distance = distance;
        }
    }
    // A slip is a letter or two, and no more than a third of the name.
    if (best && best_distance <= 2 && 3 * best_distance <= best->key.size()) {
        return Failure::refusal(
            format_message(messages.unknown_nearly, {quoted(text), best->shown, accepted}));
    }
    return Failure::refusal(format_message(messages.unknown, {quoted(text), accepted}));
}

template <typename Row>
Row parse_named(std::string_view text, std::string_view what,
                const UnknownNameMessages& messages, std::string_view accepted,
                const std::vector<Spelling>& spellings) {
    if (is_digits(text)) {
        return Row{parse_whole_number(text, what, Row::first, Row::last)};
    }
    const std::string key = name_key(text);
    for (const Spelling& spelling : spellings) {
        if (spelling.key == key) return Row{spelling.row};
    }
    throw unknown_name(text, messages, accepted, spellings);
}

const std::vector<Spelling>& number_spellings() {
    static const std::vector<Spelling> spellings =
        spellings_of({&NameTables::number_names}, NameSpellings::number_names);
    return spellings;
}

// A sign by its name or its meaning, in English or in Spanish whatever the locale: what the
// command line means must not depend on it.
const std::vector<Spelling>& sign_spellings() {
    static const std::vector<Spelling> spellings =
        spellings_of({&NameTables::sign_names, &NameTables::sign_translations,
                      &NameSpellings::sign_meanings_spanish},
                     NameSpellings::sign_names);
    return spellings;
}

const std::vector<Spelling>& solar_month_spellings() {
    static const std::vector<Spelling> spellings =
        spellings_of({&NameTables::solar_month_names}, NameSpellings::solar_month_names);
    return spellings;
}

}  // namespace

std::string folded_name(std::string_view text) { return folded_letters(text); }

std::optional<std::string> nearest_name(std::string_view text,
                                        const std::vector<std::string_view>& candidates) {
    const std::string folded = folded_name(text);
    std::optional<std::string> best;
    std::size_t best_distance = 0;
    for (const std::string_view candidate : candidates) {
        const std::size_t distance = edit_distance(folded, folded_name(candidate));
        if (!best || distance < best_distance) {
            best = std::string(candidate);
            best_distance = distance;
        }
    }
    // A slip is a letter or two, and no more than a third of the name.
    if (best && best_distance <= 2 && 3 * best_distance <= best->size()) return best;
    return std::nullopt;
}

int parse_whole_number(std::string_view text, std::string_view what, int first, int last) {
    const std::string low = std::to_string(first);
    const std::string high = std::to_string(last);
    if (!is_digits(text)) {
        // TRANSLATORS: %1$s what is asked for, %2$s the value as typed, %3$s and %4$s its range.
        throw Failure::refusal(format_message(_("bad %1$s %2$s: it is a number from %3$s to %4$s"),
                                        {what, quoted(text), low, high}));
    }
    const int value = std::stoi(std::string(without_blanks_around(text)));
    if (value < first || value > last) {
        // TRANSLATORS: %1$s what is asked for, %2$s the value as typed, %3$s and %4$s its range.
        throw Failure::refusal(format_message(_("%1$s %2$s is out of range: it is %3$s to %4$s"),
                                        {what, quoted(text), low, high}));
    }
    return value;
}

DayNumber parse_day_number(std::string_view text) {
    return parse_named<DayNumber>(text, _("number"),
                       // TRANSLATORS: %1$s the name as typed, in quotes; %2$s the nearest
                       // name; then what a number is.
                       {_("unknown number %1$s; %2$s"),
                        _("unknown number %1$s; did you mean '%2$s'? (%3$s)")},
                       _("a number is 1 to 13 or its name, ce to matlactlihuanyei"),
                       number_spellings());
}

DaySign parse_day_sign(std::string_view text) {
    return parse_named<DaySign>(text, _("sign"),
                       // TRANSLATORS: %1$s the name as typed, in quotes; %2$s the nearest
                       // name; then what a sign is.
                       {_("unknown sign %1$s; %2$s"),
                        _("unknown sign %1$s; did you mean '%2$s'? (%3$s)")},
                       _("a sign is 1 to 20, its name (cipactli to xochitl) or its meaning "
                         "(water-monster to flower)"),
                       sign_spellings());
}

SolarMonth parse_solar_month(std::string_view text) {
    return parse_named<SolarMonth>(text, C_("twenty-day month", "month"),
                       // TRANSLATORS: a twenty-day month: %1$s the name as typed, in quotes;
                       // %2$s the nearest name; then what a twenty-day month is.
                       {_("unknown month %1$s; %2$s"),
                        _("unknown month %1$s; did you mean '%2$s'? (%3$s)")},
                       _("a month is 1 to 19 or its name, Atlcoualco to Izcalli, or Nemontemi (19)"),
                       solar_month_spellings());
}

}  // namespace quelvandor
