// The printed calendar's one entry, by a name the program can look up in the module it loads
// for `print` alone.
#pragma once

#include <string>

#include "print/printed_calendar.hpp"

// The file's bytes for the job, or why cairo could not make them (`failure` then not empty).
extern "C" void quelvandor_printed_calendar(const quelvandor::PrintJob& job, std::string& bytes,
                                            std::string& failure);
