// A user's locale taken up as the program takes it up, for the length of a test.
#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

#include "console/terminal/terminal_backend.hpp"

namespace quelvandor::testing {

// LC_ALL set to `name` and taken up, for the life of the object; false when the machine lacks
// the locale.
class UserLocale {
public:
    explicit UserLocale(const char* name) {
        ::setenv("LC_ALL", name, 1);
        adopt_user_locale();
        const char* ctype = std::setlocale(LC_CTYPE, nullptr);
        available_ = ctype != nullptr && std::string(ctype) == name;
    }
    ~UserLocale() {
        ::unsetenv("LC_ALL");
        std::setlocale(LC_ALL, "C");
    }
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

    bool available() const { return available_; }

private:
    bool available_ = false;
};

}  // namespace quelvandor::testing
