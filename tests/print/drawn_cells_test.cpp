// What each cell of a month page draws, read from the page's SVG: the dots of the count's
// number, the Nemontemi's shade, the shade of the cells of no day and the uncounted day's
// hatching, checked against the tests' own calendars and weekdays by std::chrono.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calendar_names.hpp"
#include "print/printed_calendar.hpp"
#include "support/chrono_calendar.hpp"
#include "support/chrono_caso.hpp"
#include "svg_drawing.hpp"

namespace quelvandor {
namespace {

using namespace quelvandor::testing;

// The page's colours as the tests know them.
constexpr int grid_ink = 0x9A2E2E;
constexpr int count_ink = 0x17652A;
constexpr int nemontemi_shade = 0xE3E3E3;
constexpr int empty_cell_shade = 0xF3F3F3;
constexpr int hatch_ink = 0xBDBDBD;

// The cells' edges, as the grid's lines are drawn: 8 columns' and one more than the rows.
struct DrawnGrid {
    std::vector<double> columns;
    std::vector<double> rows;

    // Place 0.. of the cell holding the point, row by row; none outside the grid.
    std::optional<int> place_of(Point p) const {
        const auto index = [](const std::vector<double>& edges, double v) -> std::optional<int> {
            for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
                if (edges[i] < v && v < edges[i + 1]) return static_cast<int>(i);
            }
            return std::nullopt;
        };
        const auto row = index(rows, p.y);
        const auto column = index(columns, p.x);
        if (!row || !column) return std::nullopt;
        return *row * 7 + *column;
    }
};

void add_edge(std::vector<double>& edges, double v) {
    for (const double e : edges) {
        if (std::abs(e - v) < 0.01) return;
    }
    edges.push_back(v);
}

DrawnGrid grid_of(const std::vector<DrawnShape>& shapes) {
    DrawnGrid grid;
    std::vector<double> across;
    double top = 0;
    double bottom = 0;
    for (const DrawnShape& shape : shapes) {
        if (shape.kind != DrawnShape::Kind::stroke || !shape.colour.is(grid_ink)) continue;
        for (const auto& points : shape.subpaths) {
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const Point a = points[i];
                const Point b = points[i + 1];
                if (std::abs(a.x - b.x) < 0.01) {
                    add_edge(grid.columns, a.x);
                    // The frame's sides run up around the weekdays' row as well.
                    top = std::max(top, std::min(a.y, b.y));
                    bottom = std::max(bottom, std::max(a.y, b.y));
                } else if (std::abs(a.y - b.y) < 0.01) {
                    across.push_back(a.y);
                }
            }
        }
    }
    grid.rows = {top, bottom};
    for (const double y : across) {
        if (top < y && y < bottom) add_edge(grid.rows, y);
    }
    std::sort(grid.columns.begin(), grid.columns.end());
    std::sort(grid.rows.begin(), grid.rows.end());
    return grid;
}

struct Box {
    double left, top, right, bottom;
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

Box box_of(const std::vector<Point>& points) {
    Box box{1e9, 1e9, -1e9, -1e9};
    for (const Point p : points) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    return box;
}

Box box_of(const DrawnShape& shape) {
    std::vector<Point> all;
    for (const auto& points : shape.subpaths) all.insert(all.end(), points.begin(), points.end());
    return box_of(all);
}

// A dot of the count: a circle of 1.6 points' radius, 3.2 wide; its curves' control points
// may stand a little above and below it, as cairo splits the circle in two arcs or four.
bool is_dot(const std::vector<Point>& points) {
    const Box box = box_of(points);
    const double height = box.bottom - box.top;
    return points.size() >= 5 && std::abs(box.right - box.left - 3.2) < 0.05 && height > 3.15 &&
           height < 4.4;
}

// A day's cell as it should be drawn, by the tests' own calendars.
struct ExpectedCell {
    int number = 0;  // none for the uncounted day
    bool nemontemi = false;
    bool uncounted = false;
};

using Oracle = std::optional<int>;  // the new year's day's offset; none for Caso's count

ExpectedCell expected_cell(int year, int month, int day, Oracle oracle) {
    if (!oracle) {
        const auto place = test_dates::caso_chrono_place(year, month, day);
        return {place.number, place.month == 19, false};
    }
    const auto place =
        test_dates::chrono_place(test_dates::sys_days_of(year, month, day), *oracle);
    if (place.solar_day == 366) return {0, false, true};
    return {place.number, test_dates::twenty_day_month(place.solar_day) == 19, false};
}

int days_in(int year, int month) {
    using namespace std::chrono;
    return static_cast<int>(unsigned{
        year_month_day_last{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / last}.day()});
}

struct PageFigures {
    int nemontemi_cells = 0;
};

// Checks one month's page cell by cell; returns how many cells carry the Nemontemi's shade.
PageFigures check_drawn_month(int year, int month, const PrintedRule& rule, Oracle oracle,
                              Paper paper) {
    const std::string where = std::string{rule.name} + " " + std::to_string(year) + "-" +
                              std::to_string(month);
    const std::vector<DrawnShape> shapes = drawn_shapes(printed_calendar(
        {.year = year, .month = month, .rule = rule, .paper = paper, .format = PrintFormat::svg}));
    const DrawnGrid grid = grid_of(shapes);

    const int first = static_cast<int>(
        std::chrono::weekday{test_dates::sys_days_of(year, month, 1)}.c_encoding());
    const int length = days_in(year, month);
    const int rows = std::max(5, (first + length + 6) / 7);
    EXPECT_EQ(grid.columns.size(), 8u) << where;
    EXPECT_EQ(grid.rows.size(), static_cast<std::size_t>(rows + 1)) << where;
    if (grid.columns.size() != 8 || grid.rows.size() != static_cast<std::size_t>(rows + 1)) {
        return {};
    }
    std::map<int, ExpectedCell> days;  // by place
    for (int day = 1; day <= length; ++day) {
        days[first + day - 1] = expected_cell(year, month, day, oracle);
    }

    std::map<int, int> dots;
    std::map<int, int> nemontemi;
    std::map<int, int> empty;
    std::map<int, std::size_t> hatched;  // the place's hatching, by its order in the drawing
    // The cells are drawn before the grid's lines; the legend, with its samples, after them.
    std::size_t cells_end = 0;
    while (cells_end < shapes.size() && !(shapes[cells_end].kind == DrawnShape::Kind::stroke &&
                                          shapes[cells_end].colour.is(grid_ink))) {
        ++cells_end;
    }
    for (std::size_t i = 0; i < cells_end; ++i) {
        const DrawnShape& shape = shapes[i];
        if (shape.kind == DrawnShape::Kind::fill && shape.colour.is(count_ink)) {
            for (const auto& points : shape.subpaths) {
                if (!is_dot(points)) continue;
                const auto place = grid.place_of(box_of(points).centre());
                EXPECT_TRUE(place.has_value()) << where << ": a dot outside the grid";
                if (place) ++dots[*place];
            }
        }
        const bool shade = shape.colour.is(nemontemi_shade) || shape.colour.is(empty_cell_shade);
        if (shape.kind == DrawnShape::Kind::fill && shade) {
            const Box box = box_of(shape);
            const auto place = grid.place_of(box.centre());
            EXPECT_TRUE(place.has_value()) << where << ": a shade outside the grid";
            if (!place) continue;
            const auto row = static_cast<std::size_t>(*place / 7);
            const auto column = static_cast<std::size_t>(*place % 7);
            // The whole cell, edge to edge.
            EXPECT_NEAR(box.left, grid.columns[column], 0.01) << where << " place " << *place;
            EXPECT_NEAR(box.right, grid.columns[column + 1], 0.01) << where << " place " << *place;
            EXPECT_NEAR(box.top, grid.rows[row], 0.01) << where << " place " << *place;
            EXPECT_NEAR(box.bottom, grid.rows[row + 1], 0.01) << where << " place " << *place;
            ++(shape.colour.is(nemontemi_shade) ? nemontemi : empty)[*place];
        }
        if (shape.kind == DrawnShape::Kind::stroke && shape.colour.is(hatch_ink)) {
            const auto place = grid.place_of(box_of(shape).centre());
            EXPECT_TRUE(place.has_value()) << where << ": hatching outside the grid";
            if (place) hatched[*place] = i;
        }
    }

    PageFigures figures;
    for (int place = 0; place < 7 * rows; ++place) {
        const std::string cell = where + " place " + std::to_string(place);
        const auto day = days.find(place);
        if (day == days.end()) {
            EXPECT_EQ(dots[place], 0) << cell;
            EXPECT_EQ(nemontemi[place], 0) << cell;
            EXPECT_EQ(empty[place], 1) << cell << ": a cell of no day unshaded";
            EXPECT_EQ(hatched.count(place), 0u) << cell;
            continue;
        }
        const ExpectedCell& expected = day->second;
        const std::string of_day = cell + " (day " + std::to_string(place - first + 1) + ")";
        EXPECT_EQ(dots[place], expected.number) << of_day;
        EXPECT_EQ(nemontemi[place], expected.nemontemi ? 1 : 0) << of_day;
        EXPECT_EQ(empty[place], 0) << of_day;
        EXPECT_EQ(hatched.count(place), expected.uncounted ? 1u : 0u) << of_day;
        if (expected.nemontemi) ++figures.nemontemi_cells;
        if (expected.uncounted && hatched.count(place) == 1) {
            // The hatching lies under every glyph of the cell, the day's number first among them.
            std::size_t glyphs = 0;
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                if (shapes[i].kind != DrawnShape::Kind::glyph ||
                    grid.place_of(shapes[i].subpaths[0][0]) != place) {
                    continue;
                }
                ++glyphs;
                EXPECT_GT(i, hatched[place]) << of_day << ": a glyph under the hatching";
            }
            EXPECT_GT(glyphs, 0u) << of_day;
        }
    }
    return figures;
}

struct YearCase {
    int year;
    Paper paper;
};

// Leap years and the years after them, where the uncounted day falls; the first and last
// years; and Letter paper, whose cells are narrower.
const YearCase years[] = {{1940, Paper::a4},     {1996, Paper::a4}, {1997, Paper::letter},
                          {2024, Paper::letter}, {2025, Paper::a4}, {2099, Paper::a4}};

TEST(DrawnCells, EachCellDrawsItsDotsAndShadesUnderEveryRule) {
    for (const RuleCase& rule : rule_cases) {
        for (const YearCase& y : years) {
            int nemontemi = 0;
            for (int month = 1; month <= 12; ++month) {
                nemontemi += check_drawn_month(y.year, month,
                                               {rule.printed, FixedNewYear{rule.offset}},
                                               rule.offset, y.paper)
                                 .nemontemi_cells;
            }
            EXPECT_EQ(nemontemi, 5) << rule.argument << " " << y.year;
        }
    }
}

// Caso's five Nemontemi fall in September or October, a day earlier every four years.
TEST(DrawnCells, EachCellDrawsItsDotsAndShadesUnderCasosCorrelation) {
    for (const YearCase& y : years) {
        int nemontemi = 0;
        for (int month = 1; month <= 12; ++month) {
            nemontemi += check_drawn_month(y.year, month, {"Caso", caso_count}, std::nullopt,
                                           y.paper)
                             .nemontemi_cells;
        }
        EXPECT_EQ(nemontemi, 5) << "caso " << y.year;
    }
}

}  // namespace
}  // namespace quelvandor
