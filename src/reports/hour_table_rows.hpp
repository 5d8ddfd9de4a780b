// The table of the hours of the day and night as the hours screen shows it, as a value: its
// rows of code page 437 cells from row 1, with what each cell is part of, which the screen
// gives its colour. The screen draws the rows and `hours` prints them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "time/hour_division.hpp"

namespace quelvandor {

inline constexpr std::array<std::string_view, 13> day_hour_rulers{
    "Xiuhtecuhtli", "Tlaltecuhtli", "Chalchihuitlicue", "Tonatiuh", "Tlazolteotl",
    "Teoyaomiqui", "Xochipilli", "Tlaloc", "Quetzalcoatl", "Tezcatlipoca", "Mictlantecuhtli",
    "Tlahuizcalpantecuhtli", "Ilamatecuhtli",
};

inline constexpr std::array<std::string_view, 9> night_hour_rulers{
    "Xiuhtecuhtli", "Itzli", "Piltzintecuhtli", "Centeotl", "Mictlantecuhtli",
    "Chalchihuitlicue", "Tlazolteotl", "Tepeyollotl", "Tlaloc",
};

// 11 cells: the hour right-aligned in three (0 written as 12, the hour after midnight or
// noon), " : ", two-digit minutes 0..59, a blank and `half`, "AM" or "PM".
std::string clock_time_text(int hour, int minutes, std::string_view half);
std::string clock_time_text(const ClockTime& time);

// What a part of the table is, for its colour.
enum class HourTablePart : unsigned char { title, day_heading, night_heading, column_headings, hours };

// Cells from column 1, with the part of each; every cell up to the row's last is written,
// the blanks that place the texts included.
struct HourTableRow {
    std::string cells;
    std::vector<HourTablePart> parts;
};

// From the title on row 1 down to the closing rule on row 23, which ends without a line break.
struct HourTableRows {
    std::vector<HourTableRow> rows;
};

HourTableRows hour_table_rows(const HourTable& table);

}  // namespace quelvandor
