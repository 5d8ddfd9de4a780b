/*
 * Checks the options of a day table and hands the range on to be written. Both ends are required,
 * so no default is taken from today's date. The rule and calendar are chosen before the dates,
 * because the dates are read under them and written back under them in a refusal.
 */
#include "cli/commands/table.hpp"

#include "calendar/date_texts.hpp"
#include "calendar/failure.hpp"
#include "cli/commands/parsed_command.hpp"
#include "cli/commands/shared_values.hpp"
#include "formats/typed_values.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {
constexpr auto table_shapes = shapes_of(table_options);
}  // namespace

const CommandEntry table_command{
    "table", N_("The days from --from to --to, a line each, as text, JSON lines or CSV"),
    N_("Example: quelvandor table --from 2026-01-01 --to 2026-12-31 --csv > 2026.csv"),
    table_shapes, &run_with<TableOptions, table_options, read_table>};

// The context is unused but stays in the signature, as run_with passes it to every reader.
TableRequest read_table(const TableOptions& typed, const CommandContext&) {
    if (!typed.from || !typed.to) {
        throw Failure::refusal(_("table needs --from and --to, the first and the last day"));
    }
    if (typed.json && typed.csv) {
        throw Failure::refusal(_("--json and --csv are two forms of the table; give one"));
    }
    const CountChoice count = count_choice(typed.rule, typed.anchor, typed.calendar);
    const GregorianDate first = parse_date(*typed.from, "--from", count.reading());
    const GregorianDate last = parse_date(*typed.to, "--to", count.reading());
    // Equal ends pass: 2026-01-05 to 2026-01-05 is a range of one day.
    if (last < first) {
        throw Failure::refusal(format_message(
            _("--from %1$s comes after --to %2$s: the range runs from --from to --to"),
            {written_date(first, count.calendar), written_date(last, count.calendar)}));
    }
    // Both flags together were refused above, so the order of these tests does not matter.
    const TableForm form = typed.json ? TableForm::json_lines
                           : typed.csv ? TableForm::csv
                                       : TableForm::text;
    return {first, last, count.rule, count.calendar, form};
}

void write_table(const TableRequest& request, const CommandContext& context, const Output& out) {
    write_day_table(request.first, request.last, request.rule, request.calendar, request.form,
                    context.glyphs, out);
}

}  // namespace quelvandor
