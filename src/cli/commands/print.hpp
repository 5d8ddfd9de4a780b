// The print subcommand: a year's or a month's calendar pages to a PDF, SVG or PNG file, or
// to standard output when that is not a terminal.
#pragma once

#include <optional>
#include <string>

#include "calendar/rule.hpp"
#include "cli/command_context.hpp"
#include "cli/commands/option_table.hpp"
#include "print/printed_calendar.hpp"

namespace quelvandor {

struct PrintOptions {
    TypedText year_or_month, output, paper, rule;
};

inline constexpr std::array<Option<PrintOptions>, 4> print_options{{
    // TRANSLATORS: the name of the year or month argument in the help.
    {{N_("period"), ValueKind::period,
      N_("YYYY, the year from 1940 to 2099 (default: this year), or YYYY-MM, one month")},
     &PrintOptions::year_or_month},
    {{"-o,--output", ValueKind::file,
      N_("the file, whose ending chooses the format: .pdf, .svg or .png (a month only); - for a "
         "PDF on standard output, when it is not a terminal")},
     &PrintOptions::output},
    {{"--paper", ValueKind::paper, N_("a4 (default) or letter, in landscape")},
     &PrintOptions::paper},
    rule_option(&PrintOptions::rule),
}};

extern const CommandEntry print_command;

struct PrintRequest {
    int year;
    std::optional<int> month;  // none: the title page and all twelve months
    Rule rule;
    Paper paper;
    PrintFormat format;
    std::string output;         // a file name, or "-" for standard output
    std::string document_date;  // ISO 8601, for the PDF's dates
};

// Every refusal is made here, before anything is drawn or written.
PrintRequest read_print(const PrintOptions& typed, const CommandContext& context);

// The bytes for standard output, or nothing once the file is written; a file not written is a failure.
std::string carry_out_print(const PrintRequest& request, const CommandContext& context);

// The name a rule is printed under: the correlation's own ("Sahagun", "Caso"), or "Custom".
std::string printed_rule_name(Rule rule);

}  // namespace quelvandor
