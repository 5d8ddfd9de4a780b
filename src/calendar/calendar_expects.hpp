// The range check behind every calendar value: a value out of its range is a fault in the
// caller, never an input to be tolerated, so it stops the program instead of drawing nonsense.
#pragma once

#include <cstdlib>

namespace quelvandor {

// Fails to compile when it fails during constant evaluation (std::abort is not constexpr),
// which turns every static_assert over calendar code into a range check as well.
constexpr void calendar_expects(bool holds) noexcept {
    if (!holds) std::abort();
}

}  // namespace quelvandor
