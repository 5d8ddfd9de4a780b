// Loading the printing module: beside the program in a build folder, in the library folder of
// quelvandor once installed; a test that links the printing code in uses that instead.
#include "cli/print_loader.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <climits>

#include "cli/command_context.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"
#include "print/print_entry.hpp"

#ifndef QUELVANDOR_PRINT_MODULE_FROM_BIN
#define QUELVANDOR_PRINT_MODULE_FROM_BIN "../lib/quelvandor/modules"
#endif

// Defined only where the printing code is linked into the program itself.
extern "C" void quelvandor_printed_calendar(const quelvandor::PrintJob&, std::string&,
                                            std::string&) __attribute__((weak));

namespace quelvandor {
namespace {

using Entry = void (*)(const PrintJob&, std::string&, std::string&);
constexpr const char* module_name = "quelvandor-print.so";

// The folder of the running program, "" when it cannot be told.
std::string program_folder() {
    std::array<char, PATH_MAX> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return {};
    const std::string program(path.data(), static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

// Loaded once a run; the module stays until the program ends.
Entry loaded_entry() {
    if (quelvandor_printed_calendar != nullptr) return quelvandor_printed_calendar;
    static const Entry entry = []() -> Entry {
        const std::string folder = program_folder();
        std::string errors;
        bool present = false;
        for (const std::string& path :
             {folder + QUELVANDOR_PRINT_MODULE_FROM_BIN + "/" + module_name,
              folder + module_name}) {
            if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
                if (void* symbol = dlsym(module, "quelvandor_printed_calendar")) {
                    return reinterpret_cast<Entry>(symbol);
                }
            }
            present = present || access(path.c_str(), F_OK) == 0;
            const char* error = dlerror();
            if (errors.empty() && error != nullptr) errors = error;
        }
        // Packaged apart (Debian's quelvandor-print), the module may simply not be there.
        if (!present) {
            throw Failure::not_written(
                // TRANSLATORS: quelvandor-print is the name of a package, left as it is.
                _("the printing module is not installed: install the package quelvandor-print"));
        }
        // TRANSLATORS: %s the loader's reason, in English.
        throw Failure::not_written(format_message(_("cannot load the printing module: %s"), {errors}));
    }();
    return entry;
}

}  // namespace

std::string loaded_printed_calendar(const PrintJob& job) {
    std::string bytes;
    std::string failure;
    loaded_entry()(job, bytes, failure);
    if (!failure.empty()) throw Failure::not_written(failure);
    return bytes;
}

}  // namespace quelvandor
