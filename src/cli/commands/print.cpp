// Reading print's arguments and carrying them out.
#include "cli/print_loader.hpp"
#include "cli/commands/print.hpp"
#include "cli/commands/parsed_command.hpp"
#include "cli/commands/shared_values.hpp"

#include <algorithm>
#include <ctime>

#include "calendar/rule.hpp"
#include "calendar/ascii_text.hpp"
#include "formats/name_lookup.hpp"
#include "cli/output_file.hpp"
#include "cli/source_date.hpp"
#include "calendar/failure.hpp"
#include "i18n/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "i18n/utf8_catalogue.hpp"

namespace quelvandor {
namespace {

// The dates stamped in a PDF when SOURCE_DATE_EPOCH is unset: the start of its count, so the
// same command gives the same file on any day.
constexpr std::time_t fixed_document_time = 0;

// Works on a copy, so the name as typed stays as it was for the refusal and for opening the file.
std::string lower_case(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), ascii_lower);
    return lower;
}

// The text must be longer than the ending: ".pdf" alone has 4 characters against 4 and does not
// match. The size test comes first because the subtraction would wrap round for a shorter text.
bool ends_with(std::string_view text, std::string_view end) {
    return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// The format comes from the name alone, in either case: "Feb.PNG" gives png. A lone "-" has no
// ending, so it is settled first, as a PDF.
PrintFormat format_of(const std::string& output) {
    if (output == "-") return PrintFormat::pdf;
    const std::string name = lower_case(output);
    if (ends_with(name, ".pdf")) return PrintFormat::pdf;
    if (ends_with(name, ".svg")) return PrintFormat::svg;
    if (ends_with(name, ".png")) return PrintFormat::png;
    // TRANSLATORS: %s the file as typed, in quotes.
    throw Failure::refusal(format_message(_("cannot tell the format of %s: give a file ending in .pdf, "
                                      ".svg or .png, or - for a PDF on standard output"),
                                    {quoted_printable(output, 80)}));
}

// Only a missing option means a4; a text that was given has to match one of the names. The refusal
// quotes the text as typed, not its folded form.
Paper paper_of(const TypedText& typed) {
    if (!typed) return Paper::a4;
    // Letter paper by its Spanish name too, whatever the locale.
    const std::string paper = folded_name(*typed);
    if (paper == "a4") return Paper::a4;
    if (paper == "letter" || paper == "carta") return Paper::letter;
    throw Failure::refusal(format_message(_("unknown paper %s: it is a4 or letter"),
                                    {quoted_printable(*typed, 40)}));
}

// A year as YYYY, or a month as YYYY-MM.
struct PrintedSpan {
    int year;
    std::optional<int> month;
};

// Tells a year from a month by shape: "2024" gives the year with no month, "2024-02" gives 2024
// and 2, and "202" is refused for having neither four digits nor a hyphen. With nothing typed it
// is the whole of the current year.
PrintedSpan span_of(const TypedText& typed, const CommandContext& context) {
    if (!typed) {
        // today_of comes before any use of context.today, since it throws when the zone of the run
        // holds a failure.
        if (!is_supported(today_of(context))) {
            throw Failure::refusal(format_message(
                _("this year, %s, is outside the supported years 1940 to 2099: give a year"),
                {std::to_string(context.today.year)}));
        }
        return {context.today.year, std::nullopt};
    }
    const std::string_view text = without_blanks_around(*typed);
    const bool year_shaped = text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) {
        return is_ascii_digit(c);
    });
    // Exactly four ASCII digits, so std::stoi has a number to read and cannot overflow: the
    // largest is 9999.
    if (year_shaped) {
        const int year = std::stoi(std::string(text));
        if (year < first_supported_year || year > last_supported_year) {
            throw Failure::refusal(format_message(_("year %s is out of range: years go from 1940 to 2099"),
                                            {quoted_printable(*typed, 40)}));
        }
        return {year, std::nullopt};
    }
    // Without a hyphen the text cannot be YYYY-MM, so the refusal here can name both forms.
    // Everything with a hyphen is left to parse_year_month.
    if (text.find('-') == std::string_view::npos) {
        throw Failure::refusal(format_message(_("bad year or month %s: give a year as YYYY or a month as "
                                          "YYYY-MM, from 1940 to 2099"),
                                        {quoted_printable(*typed, 40)}));
    }
    const YearMonth month = parse_year_month(*typed);
    return {month.year, month.month};
}

// The PDF's dates as ISO 8601 in UTC: SOURCE_DATE_EPOCH's time when it is set.
std::string document_date_of(const CommandContext& context) {
    // gmtime_r rather than local time, so the zone of the machine does not change the file. With
    // the fixed time of 0 the text is 1970-01-01T00:00:00Z, 20 characters, well within the buffer.
    const std::time_t time = source_date_or(context, fixed_document_time);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

// A custom rule is answered first, with one word for all of them; the others have their display
// name translated.
std::string printed_rule_name(Rule rule) {
    if (rule.is_custom()) return C_("rule", "Custom");
    return std::string(translated_name(rule.display_name()));
}

// Arguments are checked in the order period, rule, paper, output, so when several are wrong the
// first of these is the one reported.
PrintRequest read_print(const PrintOptions& typed, const CommandContext& context) {
    const PrintedSpan span = span_of(typed.year_or_month, context);
    const Rule rule = !typed.rule ? Rule::standard() : parse_rule(*typed.rule);
    const Paper paper = paper_of(typed.paper);
    // A missing and an empty name get the same refusal, before format_of could complain of an
    // ending.
    if (!typed.output || typed.output->empty()) {
        throw Failure::refusal(_("print needs -o FILE, a .pdf, .svg or .png file, or -o - for a PDF on "
                           "standard output"));
    }
    const std::string& output = *typed.output;
    const PrintFormat format = format_of(output);
    // Needs both span and format, so it waits until each is known: 2025 with a.svg is refused,
    // 2025-02 with a.svg passes.
    if (!span.month && format != PrintFormat::pdf) {
        throw Failure::refusal(_("a year's pages go to a .pdf file; give a month as YYYY-MM for an .svg "
                           "or .png page"));
    }
    // Here the format is already known to be PDF, as format_of gives nothing else for "-".
    if (output == "-" && context.output_is_terminal) {
        throw Failure::refusal(_("standard output is a terminal, which a PDF would fill with binary: "
                           "redirect it to a file, or give -o FILE"));
    }
    return {span.year, span.month, rule, paper, format, output, document_date_of(context)};
}

std::string carry_out_print(const PrintRequest& request, const CommandContext& context) {
    std::string bytes;
    {
        // Pango draws every accent, whatever the terminal could show.
        const CatalogueInUtf8 page_texts;
        const std::string rule_name = printed_rule_name(request.rule);
        // rule_name is a local of its own, declared before job, so it is still there for as long
        // as job is used.
        PrintJob job{.year = request.year,
                     .month = request.month,
                     .rule = {rule_name, request.rule.correlation()},
                     .paper = request.paper,
                     .format = request.format,
                     .document_date = request.document_date,
                     .creator = "quelvandor " + context.version};
        // The block ends here, and page_texts with it, so the writing below and its messages no
        // longer run under the page's catalogue.
        bytes = loaded_printed_calendar(job);
    }
    if (request.output == "-") return bytes;
    write_file_whole(request.output, bytes);
    return {};
}

namespace {
// print_command keeps a span over this array, not a copy, so the array must last as long as the
// command does.
constexpr auto print_shapes = shapes_of(print_options);
}  // namespace

// run_with fills a PrintOptions from the table and stores what read_print returns as the request;
// the drawing is left to carry_out_print.
const CommandEntry print_command{
    "print",
    N_("A calendar to print: a year's title page, twelve month pages and the 260-day count as "
       "a PDF, or one month's page as a PDF, SVG or PNG"),
    N_("Example: quelvandor print 2025 -o aztec-2025.pdf\n"
       "         quelvandor print 2024-02 --rule duran -o february.png\n"
       "         quelvandor print 2026-10 --rule caso -o october.svg"),
    print_shapes, &run_with<PrintOptions, print_options, read_print>};

}  // namespace quelvandor
