// Drawing a screen into a model of its own and reading its rows back.
#include "cli/screen_text.hpp"

#include "console/backend.hpp"
#include "console/console.hpp"
#include "screens/day/day_report.hpp"
#include "screens/hours/hours_screen.hpp"
#include "screens/month/month_view.hpp"

namespace quelvandor {
namespace {

// A backend that shows nothing and has no keys: the drawing code runs, nothing waits.
class OffscreenBackend final : public Backend {
public:
    void present(const ScreenModel&, bool) override {}
    std::optional<Key> next_key(KeyWait) override { throw InputEnded(); }
    std::string today_text() override { return {}; }
    void exit_program() override {}
};

// Rows first..last, one a line, the empty rows at the end left out.
std::string rows_text(const ScreenModel& screen, int first, int last, Glyphs glyphs) {
    std::string text;
    std::size_t kept = 0;
    for (int row = first; row <= last; ++row) {
        const std::string line = shown_row(screen, row, glyphs);
        text += line;
        text += '\n';
        if (!line.empty()) kept = text.size();
    }
    text.resize(kept);
    return text;
}

}  // namespace

struct Offscreen {
    OffscreenBackend backend;
    Console console{backend};
};

DayTexts::DayTexts() : offscreen_(std::make_unique<Offscreen>()) {}

DayTexts::~DayTexts() = default;

std::string DayTexts::operator()(GregorianDate date, const Correlation& correlation,
                                 Glyphs glyphs) {
    Console& console = offscreen_->console;
    console.clear_screen();
    write_day_analysis(console, date, place_of_day(date, correlation));
    return rows_text(console.screen(), 1, 13, glyphs);
}

std::string day_text(GregorianDate date, const Correlation& correlation, Glyphs glyphs) {
    return DayTexts{}(date, correlation, glyphs);
}

std::string month_text(YearMonth month, const Correlation& correlation, Glyphs glyphs) {
    Offscreen offscreen;
    draw_month(offscreen.console, month.year, month.month, correlation);
    return rows_text(offscreen.console.screen(), 1, 24, glyphs);
}

std::string hour_table_text(const HourTable& table, Glyphs glyphs) {
    Offscreen offscreen;
    offscreen.console.set_mode(Layout::cells_8x14);
    draw_hour_table(offscreen.console, table);
    return rows_text(offscreen.console.screen(), 1, screen_rows, glyphs);
}

}  // namespace quelvandor
