// The sheets a calendar is printed on, in landscape, and the margin kept clear of the edges.
#pragma once

namespace quelvandor {

enum class Paper { a4, letter };

// A page in PostScript points (1/72 inch), wider than high.
struct PageSize {
    double width;
    double height;
};

constexpr PageSize landscape_size(Paper paper) noexcept {
    switch (paper) {
        case Paper::a4: return {842, 595};     // 297 x 210 mm, rounded as PDF readers give it
        case Paper::letter: return {792, 612};  // 11 x 8.5 in
    }
    return {842, 595};
}

// Half an inch: wider than the strip that home printers leave unprinted (about a quarter
// inch at most), so nothing is cut on any of them.
inline constexpr double page_margin = 36;

}  // namespace quelvandor
