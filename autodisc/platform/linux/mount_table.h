#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace autodisc {

struct MountEntry {
  std::string source;  // the mounted device as given to mount, e.g. /dev/sr0
  std::filesystem::path mount_point;
};

// The entries of a mount table in /proc/self/mounts form, in its order. The kernel writes blanks,
// tabs, newlines and backslashes in names as octal escapes (\040); they come back decoded.
std::vector<MountEntry> ParseMountTable(std::istream& mounts);

}  // namespace autodisc
