// The resolution a PNG records in its pHYs chunk, which cairo's PNG writer leaves out.
#pragma once

#include <cstdint>
#include <string>

namespace quelvandor {

// Pixels an inch as pixels a metre, the unit PNG records: 150 -> 5906.
constexpr std::uint32_t pixels_per_metre(double pixels_per_inch) noexcept {
    return static_cast<std::uint32_t>(pixels_per_inch / 0.0254 + 0.5);
}

// The PNG with a pHYs chunk of `pixels_per_inch` both ways put right after its IHDR chunk.
std::string with_resolution(std::string png, double pixels_per_inch);

}  // namespace quelvandor
