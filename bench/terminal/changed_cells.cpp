// The model side of the screen-step measure.
#include "changed_cells.hpp"

#include <array>
#include <string>

#include "app/app.hpp"
#include "app/spine.hpp"
#include "console/cell_view.hpp"
#include "console/layout.hpp"
#include "console/scripted_backend.hpp"

namespace bench {
namespace {

using Cells = std::array<quelvandor::CellView, quelvandor::screen_rows * quelvandor::screen_columns>;

Cells view_of(const quelvandor::ScreenModel& screen) {
    Cells cells;
    for (int row = 1; row <= quelvandor::screen_rows; ++row) {
        for (int column = 1; column <= quelvandor::screen_columns; ++column) {
            cells[std::size_t((row - 1) * quelvandor::screen_columns + column - 1)] =
                quelvandor::view_cell(screen, row, column);
        }
    }
    return cells;
}

}  // namespace

std::vector<int> changed_cells_per_step(std::string_view opening_keys, std::string_view ready_text,
                                        char step_key, int steps) {
    quelvandor::ScriptedBackend keys;
    keys.type(opening_keys);
    keys.type(std::string(std::size_t(steps), step_key));
    std::vector<Cells> shown;
    keys.on_present([&](const quelvandor::ScreenModel& screen) {
        if (screen.row_text(quelvandor::screen_rows).starts_with(ready_text)) {
            shown.push_back(view_of(screen));
        }
    });
    quelvandor::Console console(keys);
    quelvandor::App app{console};
    quelvandor::run_program(app);

    std::vector<int> changed;
    for (std::size_t i = 1; i < shown.size(); ++i) {
        int count = 0;
        for (std::size_t cell = 0; cell < shown[i].size(); ++cell) {
            if (!(shown[i][cell] == shown[i - 1][cell])) ++count;
        }
        changed.push_back(count);
    }
    return changed;
}

}  // namespace bench
