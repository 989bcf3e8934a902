#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>

#include "core/disc_root.h"

namespace autodisc {

struct AutorunEntry {
  FileLookup lookup;                        // Found: the file was opened and read
  std::optional<std::string> command_line;  // the "open=" entry, when the file has one
};

// Reads AUTORUN.INF in the disc root, its name matched without regard to case, and closes it
// again. An entry of that name that is not a regular file (a directory, a device, a FIFO) fails
// to open.
AutorunEntry ReadAutorunEntry(const std::filesystem::path& root);

// Longer lines are skipped unread: an "open=" line that long is no command anyone wrote.
constexpr std::size_t kMaxAutorunLine = 4096;

// The rest of the first line whose first five characters are "open=" in any case. A line with
// blanks before the key does not count; sections do not matter. Lines may end in CR LF.
std::optional<std::string> FindOpenCommand(std::istream& in);

}  // namespace autodisc
