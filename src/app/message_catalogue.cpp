// Finding and binding the message catalogue.
#include "app/message_catalogue.hpp"

#include <libintl.h>

#include <clocale>
#include <system_error>

#include "i18n/translate.hpp"

namespace quelvandor {

std::filesystem::path catalogue_folder(const std::filesystem::path& program) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = program.parent_path();
    // /usr/bin/locale is a program, not a folder: only folders count.
    for (const fs::path& candidate : {folder.parent_path() / "share" / "locale", folder / "locale"}) {
        if (fs::is_directory(candidate, error)) return candidate;
    }
    return {};
}

void open_message_catalogue() {
    std::setlocale(LC_MESSAGES, "");
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path folder = catalogue_folder(program);
        if (!folder.empty()) bindtextdomain(text_domain, folder.c_str());
    }
    use_catalogue_characters(true);
}

// The C library's own catalogue, which gives the system's reasons (strerror, dlerror) that
// messages quote.
constexpr const char* system_text_domain = "libc";

void use_catalogue_characters(bool utf8) {
    const char* characters = utf8 ? "UTF-8" : "ASCII//TRANSLIT";
    bind_textdomain_codeset(text_domain, characters);
    bind_textdomain_codeset(system_text_domain, characters);
}

}  // namespace quelvandor
