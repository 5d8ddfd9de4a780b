// The exit status of each way a command can stop short.
#pragma once

#include <optional>

#include "calendar/failure.hpp"

namespace quelvandor {

// 0 done, 1 nothing found or an output not written, 2 a refused command line.
constexpr int exit_status(std::optional<FailureKind> failure) {
    if (!failure) return 0;
    switch (*failure) {
        case FailureKind::refused: return 2;
        case FailureKind::nothing_found:
        case FailureKind::not_written:
        case FailureKind::system: return 1;
    }
    return 1;
}

}  // namespace quelvandor
