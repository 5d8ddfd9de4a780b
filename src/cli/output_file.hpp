// A file written whole or not at all: the bytes go to a new file beside it, which then takes
// its name, so a reader never sees half a file and a failed write leaves nothing under it.
#pragma once

#include <string>
#include <string_view>

namespace quelvandor {

// Throws a Failure (not written), with the reason, when the file cannot be written; nothing is then left
// under `path` that was not there before, nor beside it.
void write_file_whole(const std::string& path, std::string_view bytes);

}  // namespace quelvandor
