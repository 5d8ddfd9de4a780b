// The printed calendar behind a name of C linkage, in the module loaded for `print`.
#include "print/print_entry.hpp"

extern "C" void quelvandor_printed_calendar(const quelvandor::PrintJob& job, std::string& bytes,
                                            std::string& failure) {
    try {
        bytes = quelvandor::printed_calendar(job);
    } catch (const quelvandor::PrintFailed& failed) {
        failure = failed.what();
    }
}
