// The print subcommand: a year's or a month's calendar pages to a PDF, SVG or PNG file, or
// to standard output when that is not a terminal.
#pragma once

#include <optional>
#include <string>

#include "cli/arguments.hpp"
#include "cli/command_context.hpp"
#include "cli/typed_arguments.hpp"
#include "print/printed_calendar.hpp"

namespace quelvandor {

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
PrintRequest read_print(const TypedArguments& typed, const CommandContext& context);

// The bytes for standard output, or nothing once the file is written; throws OutputFailed.
std::string carry_out_print(const PrintRequest& request, const CommandContext& context);

// The name a rule is printed under: the correlation's own ("Sahagun", "Caso"), or "Custom".
std::string printed_rule_name(Rule rule);

}  // namespace quelvandor
