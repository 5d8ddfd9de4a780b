// The name tables' texts as the screens show them, which the reports build their rows from.
#pragma once

#include "reports/shown_names.hpp"
