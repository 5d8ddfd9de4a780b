// The console's number form: a sign position (blank or minus), then the digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quelvandor {

// " 1940" for 1940, "-1" for -1: whole values of up to seven digits show no decimal point.
std::string format_number(double value);

// The value of a typed line that holds one decimal number (optional sign, digits, optional
// point and fraction, blanks around it), 0 for an empty or blank line, nothing for any other.
std::optional<double> parse_number_line(std::string_view line);

}  // namespace quelvandor
