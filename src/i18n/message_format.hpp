// Whole messages with their values put in place: "%s" takes the next value, "%2$s" the second,
// so that a translation may order the values as its language does; "%%" is a percent sign.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quelvandor {

inline std::string format_message(std::string_view format,
                                  std::initializer_list<std::string_view> values) {
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            text += format[i];
            continue;
        }
        // [i + 1, end): "%", "s" or digits, "$" and "s".
        std::size_t j = i + 1;
        if (format[j] == '%') {
            text += '%';
            i = j;
            continue;
        }
        std::size_t position = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
            position = position * 10 + static_cast<std::size_t>(format[j] - '0');
            ++j;
        }
        const bool numbered = position > 0 && j + 1 < format.size() && format[j] == '$' &&
                              format[j + 1] == 's';
        if (numbered) {
            j += 1;
        } else if (position != 0 || format[j] != 's') {
            text += format[i];  // not a conversion: the percent sign stands for itself
            continue;
        }
        const std::size_t index = numbered ? position - 1 : next++;
        if (index < values.size()) text += *(values.begin() + index);
        i = j;
    }
    return text;
}

}  // namespace quelvandor
