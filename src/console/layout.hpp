// The two screen layouts: 80 x 25 character cells over a 640 x 200 or 640 x 350 pixel surface.
#pragma once

namespace quelvandor {

enum class Layout {
    cells_8x8,   // 640 x 200 pixels: every screen but the hours table
    cells_8x14,  // 640 x 350 pixels: the hours table
};

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;
inline constexpr int scrolling_rows = 24;  // row 25 stands outside the scrolling area
inline constexpr int cell_width = 8;
inline constexpr int pixel_width = screen_columns * cell_width;  // 640

constexpr int cell_height(Layout layout) noexcept {
    return layout == Layout::cells_8x8 ? 8 : 14;
}

constexpr int pixel_height(Layout layout) noexcept {
    return screen_rows * cell_height(layout);  // 200 or 350
}

static_assert(pixel_height(Layout::cells_8x8) == 200);
static_assert(pixel_height(Layout::cells_8x14) == 350);

}  // namespace quelvandor
