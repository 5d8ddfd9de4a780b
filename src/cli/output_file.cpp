// Writing beside the file and renaming, with POSIX calls that report each failure.
#include "cli/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "cli/command_context.hpp"
#include "i18n/printable.hpp"
#include "i18n/message_format.hpp"
#include "i18n/translate.hpp"

namespace quelvandor {
namespace {

[[noreturn]] void fail(const std::string& path, int error) {
    // TRANSLATORS: %1$s the file, in quotes, %2$s the system's reason.
    throw Failure::not_written(format_message(_("cannot write %1$s: %2$s"),
                                              {quoted_printable(path, 80), std::strerror(error)}));
}

// The folder part of a path, with its final slash, or empty for the current folder.
std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

void write_file_whole(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/') fail(path, EISDIR);
    // A hidden name in the same folder, so the rename stays within one file system.
    std::string temporary = folder_of(path) + ".quelvandor-XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) fail(path, errno);
    temporary = name.data();
    const auto give_up = [&]() {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        fail(path, error);
    };
    // mkstemp makes the file for its owner alone; a new file is as readable as any other.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) give_up();
    if (!write_all(fd, bytes) || ::fsync(fd) != 0) give_up();
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(path, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(path, error);
    }
}

}  // namespace quelvandor
