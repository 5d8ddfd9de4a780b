// The day signs' pictures as steps of a path in a 100 x 100 box, made at build time from the
// SVG sources in data/signs.
#pragma once

#include <array>
#include <span>

namespace quelvandor {

// ring and dot are circles (centre, radius): a ring is stroked, a dot filled.
enum class PictogramOp { move, line, curve, close, ring, dot };

struct PictogramStep {
    PictogramOp op;
    std::array<float, 6> values;  // the points of move, line and curve; centre and radius
};

extern const std::array<std::span<const PictogramStep>, 20> sign_pictogram_steps;

}  // namespace quelvandor
