// Division that rounds toward minus infinity, for counts of days that run on before their
// epoch: C++'s own `/` and `%` round toward zero and would make day -1 the last of cycle 0.
#pragma once

namespace quelvandor {

constexpr int floored_quotient(int dividend, int divisor) noexcept {
    const int q = dividend / divisor;
    return (dividend % divisor != 0 && (dividend < 0) != (divisor < 0)) ? q - 1 : q;
}

// [0, divisor) for a positive divisor.
constexpr int floored_remainder(int dividend, int divisor) noexcept {
    return dividend - divisor * floored_quotient(dividend, divisor);
}

static_assert(floored_quotient(-1, 4) == -1 && floored_remainder(-1, 4) == 3);
static_assert(floored_quotient(-4, 4) == -1 && floored_remainder(-4, 4) == 0);
static_assert(floored_quotient(7, 4) == 1 && floored_remainder(7, 4) == 3);

}  // namespace quelvandor
