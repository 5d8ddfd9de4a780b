// The screens drawn off screen, by their own drawing code into a screen model, and printed as
// text: the rows a terminal would show, without colours, trailing blanks and trailing empty
// rows.
#pragma once

#include <memory>
#include <string>

#include "calendar/day_place.hpp"
#include "cli/arguments.hpp"
#include "console/cell_view.hpp"
#include "time/hour_division.hpp"

namespace quelvandor {

// The day analysis of a supported date: its report and ceremony lines, rows 1 to 13.
std::string day_text(GregorianDate date, const Correlation& correlation, Glyphs glyphs);

struct Offscreen;

// The day analysis of one date after another, each drawn into the same screen model: a model
// holds a screen of pixels too, and getting and giving back a fresh one a day would cost more
// than the drawing.
class DayTexts {
public:
    DayTexts();
    ~DayTexts();
    DayTexts(const DayTexts&) = delete;
    DayTexts& operator=(const DayTexts&) = delete;

    // As day_text.
    std::string operator()(GregorianDate date, const Correlation& correlation, Glyphs glyphs);

private:
    std::unique_ptr<Offscreen> offscreen_;
};

// The month calendar, rows 1 to 24: the grid with the count in every cell and the twenty-day
// months beside it.
std::string month_text(YearMonth month, const Correlation& correlation, Glyphs glyphs);

// The table of the hours of the day and night, without its key line.
std::string hour_table_text(const HourTable& table, Glyphs glyphs);

}  // namespace quelvandor
