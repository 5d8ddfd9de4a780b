// Writing to what stands at a name, with POSIX calls that report each failure: a new file or a
// file of one name is written beside it and renamed over it, anything else written in place.
#include "cli/output_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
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

// The name a chain of symbolic links ends at, which may not exist yet; the link itself stays.
std::string followed(const std::string& path) {
    std::string name = path;
    for (int links = 0; links < 40; ++links) {
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
        std::vector<char> target(PATH_MAX + 1);
        const ssize_t size = ::readlink(name.c_str(), target.data(), target.size() - 1);
        if (size < 0) fail(path, errno);
        const std::string to(target.data(), static_cast<std::size_t>(size));
        name = to.starts_with('/') ? to : folder_of(name) + to;
    }
    fail(path, ELOOP);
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

// While it stands, a write past the file size limit fails with EFBIG instead of ending the
// process, so the temporary file can be removed.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &before_);
    }
    ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &before_, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction before_ {};
};

// A FIFO, a device, or a file of several names (whose links a rename would break): the bytes go
// into it as they are, and a failure is reported after what went before.
void write_in_place(const std::string& path, const std::string& name, std::string_view bytes,
                    bool regular) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (regular ? O_TRUNC : 0));
    if (fd < 0) fail(path, errno);
    if (!write_all(fd, bytes) || (regular && ::fsync(fd) != 0)) {
        const int error = errno;
        ::close(fd);
        fail(path, error);
    }
    if (::close(fd) != 0) fail(path, errno);
}

// A new file, or one of a single name, whose mode and, where permitted, owner it keeps.
void write_beside(const std::string& path, const std::string& name, std::string_view bytes,
                  const std::optional<struct stat>& existing) {
    // A hidden name in the same folder, so the rename stays within one file system.
    std::string temporary = folder_of(name) + ".quelvandor-XXXXXX";
    std::vector<char> pattern(temporary.begin(), temporary.end());
    pattern.push_back('\0');
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) fail(path, errno);
    temporary = pattern.data();
    const auto give_up = [&]() {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        fail(path, error);
    };
    // mkstemp makes the file for its owner alone; a new file is as readable as any other.
    mode_t mode = 0;
    if (existing) {
        // The owner first, since a change of owner clears the set-user-ID bits; without it
        // those bits are not handed to another owner.
        const bool owner_kept = ::fchown(fd, existing->st_uid, existing->st_gid) == 0;
        // Else the group alone, where the user belongs to it.
        const bool group_kept =
            owner_kept || ::fchown(fd, static_cast<uid_t>(-1), existing->st_gid) == 0;
        mode = existing->st_mode &
               (01777 | (owner_kept ? S_ISUID : 0u) | (group_kept ? S_ISGID : 0u));
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) give_up();
    if (!write_all(fd, bytes) || ::fsync(fd) != 0) give_up();
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(path, error);
    }
    if (::rename(temporary.c_str(), name.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(path, error);
    }
}

}  // namespace

void write_file_whole(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/') fail(path, EISDIR);
    const FileSizeSignalIgnored file_size_signal;
    const std::string name = followed(path);
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        if (errno != ENOENT) fail(path, errno);
        write_beside(path, name, bytes, std::nullopt);
    } else if (S_ISDIR(status.st_mode)) {
        fail(path, EISDIR);
    } else if (!S_ISREG(status.st_mode)) {
        write_in_place(path, name, bytes, false);
    } else if (status.st_nlink > 1) {
        write_in_place(path, name, bytes, true);
    } else {
        write_beside(path, name, bytes, status);
    }
}

}  // namespace quelvandor
