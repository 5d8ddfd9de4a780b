// The message of the refusal a call throws, for tables of refused arguments.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calendar/failure.hpp"

namespace quelvandor {

// Empty, and a failure, when the call refuses nothing.
template <class Call>
std::string usage_refusal(Call&& call) {
    try {
        call();
    } catch (const Failure& e) {
        return e.what();
    }
    ADD_FAILURE() << "nothing was refused";
    return "";
}

}  // namespace quelvandor
