// Finding and binding the message catalogue.
#include "app/message_catalogue.hpp"

#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <clocale>

#include "i18n/translate.hpp"

namespace quelvandor {

namespace {

// The path without its last component: "/usr/bin/quelvandor" gives "/usr/bin".
std::string_view parent_of(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

bool is_folder(const std::string& path) {
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

// Plain string work and stat: every run of the command line starts here, and std::filesystem's
// paths cost more than the rest of a day's JSON.
std::string catalogue_folder(std::string_view program) {
    const std::string_view folder = parent_of(program);
    // /usr/bin/locale is a program, not a folder: only folders count.
    for (std::string candidate : {std::string(parent_of(folder)) + "/share/locale",
                                  std::string(folder) + "/locale"}) {
        if (is_folder(candidate)) return candidate;
    }
    return {};
}

void open_message_catalogue() {
    std::setlocale(LC_MESSAGES, "");
    std::array<char, 4096> program{};
    const ssize_t length = ::readlink("/proc/self/exe", program.data(), program.size());
    if (length > 0 && static_cast<std::size_t>(length) < program.size()) {
        const std::string folder =
            catalogue_folder(std::string_view(program.data(), static_cast<std::size_t>(length)));
        if (!folder.empty()) bindtextdomain(text_domain, folder.c_str());
    }
    use_catalogue_characters(true);
}

// The C library's own catalogue, which gives the system's reasons (strerror, dlerror) that
// messages quote.
constexpr const char* system_text_domain = "libc";

void use_catalogue_characters(bool utf8) {
    bind_textdomain_codeset(text_domain, "UTF-8");
    bind_textdomain_codeset(system_text_domain, "UTF-8");
    give_catalogue_texts_in_ascii(!utf8);
}

}  // namespace quelvandor
