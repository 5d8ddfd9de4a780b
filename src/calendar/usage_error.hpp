// A command line the program refuses, with a message that names what was wrong and what is
// accepted. The command ends with status 2 and nothing on standard output.
#pragma once

#include <stdexcept>

namespace quelvandor {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quelvandor
