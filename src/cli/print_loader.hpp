// The printed calendar from the module the program loads for `print` alone, so that no other
// run pays for cairo and Pango.
#pragma once

#include <string>

#include "print/printed_calendar.hpp"

namespace quelvandor {

// The file's bytes for the job; a Failure (not written) when cairo cannot make them or
// the module cannot be loaded.
std::string loaded_printed_calendar(const PrintJob& job);

}  // namespace quelvandor
