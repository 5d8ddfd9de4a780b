// Why a command stopped short, and the message that says so. Every layer above the calendar's
// arithmetic throws this one type; the program alone turns its kind into an exit status.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace quelvandor {

enum class FailureKind {
    refused,        // the command line, or the environment it runs in, cannot be read
    nothing_found,  // a search or a place with nothing to show
    not_written,    // a file or standard output that could not take the output
    system,         // the system would not do what the command needs of it
};

class Failure : public std::exception {
public:
    Failure(FailureKind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

    static Failure refusal(std::string message) {
        return {FailureKind::refused, std::move(message)};
    }
    static Failure nothing_found(std::string message) {
        return {FailureKind::nothing_found, std::move(message)};
    }
    static Failure not_written(std::string message) {
        return {FailureKind::not_written, std::move(message)};
    }

    static Failure of_system(std::string message) {
        return {FailureKind::system, std::move(message)};
    }

    FailureKind kind() const noexcept { return kind_; }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    FailureKind kind_;
    std::string message_;
};

}  // namespace quelvandor
