// Bytes written to what a name stands for. A new file, or a file of one name, is written whole or
// not at all: the bytes go to a new file beside it, which then takes its name with the old one's
// mode and, where permitted, owner, so a reader never sees half a file. A symbolic link is
// followed, and its target written; a FIFO, a device, or a file of several names (hard links a
// rename would break) is written in place.
#pragma once

#include <string>
#include <string_view>

namespace quelvandor {

// Throws a Failure (not written), with the reason, when the bytes cannot be written; no
// temporary file is then left beside it, and a file replaced whole is as it was.
void write_file_whole(const std::string& path, std::string_view bytes);

}  // namespace quelvandor
