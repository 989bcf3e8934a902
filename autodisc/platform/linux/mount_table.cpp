/*
 * Parses a mount table into pairs of device and mount point, taking the first two
 * whitespace-separated fields of each line and undoing the kernel's three-digit octal escapes in
 * both.
 */
#include "platform/linux/mount_table.h"

#include <sstream>
#include <string_view>

namespace autodisc {

namespace {

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

// True when an escape such as \040 starts at position i.
bool IsOctalEscape(std::string_view field, std::size_t i) {
  // All three digits must lie inside the field; a backslash too near the end is copied as it
  // stands.
  return field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) &&
         IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3]);
}

std::string DecodeOctalEscapes(std::string_view field) {
  std::string decoded;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (!IsOctalEscape(field, i)) {
      decoded += field[i];
      continue;
    }
    // Example: \040 gives 0*64 + 4*8 + 0 = 32, a blank.
    decoded += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                 (field[i + 3] - '0'));
    i += 3;
  }
  return decoded;
}

}  // namespace

std::vector<MountEntry> ParseMountTable(std::istream& mounts) {
  std::vector<MountEntry> entries;
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string source;
    std::string mount_point;
    // Lines with fewer than two fields are skipped.
    if (fields >> source >> mount_point) {
      entries.push_back({DecodeOctalEscapes(source), DecodeOctalEscapes(mount_point)});
    }
  }
  return entries;
}

}  // namespace autodisc
