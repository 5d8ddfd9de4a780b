// The date dialogue on the menu screen: year, month and day, each offered with the current
// date and asked again until it is acceptable.
#pragma once

#include <optional>

#include "calendar/gregorian_date.hpp"
#include "console/console.hpp"

namespace quelvandor {

// Year, month and day below the answered menu choice: a valid supported date.
GregorianDate enter_date(Console& console);

// Year and month alone, for the month calendar: the first of the month.
GregorianDate enter_month(Console& console);

// The day prompt alone, for a supported year and month: at the cursor, or always at `place`
// for a screen that must stay as it is. An empty answer gives the first of the month.
GregorianDate enter_day(Console& console, int year, int month,
                        std::optional<PromptPlace> place = std::nullopt);

}  // namespace quelvandor
