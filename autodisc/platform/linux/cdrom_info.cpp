/*
 * Reads the kernel's CD-ROM table line by line and splits the first "drive name:" row into its
 * blank- or tab-separated names; other rows are ignored.
 */
#include "platform/linux/cdrom_info.h"

#include <sstream>
#include <string_view>

namespace autodisc {

std::vector<std::string> ParseCdromDriveNames(std::istream& info) {
  constexpr std::string_view kNameRow = "drive name:";
  std::string line;
  while (std::getline(info, line)) {
    if (!line.starts_with(kNameRow)) continue;
    std::istringstream row(line.substr(kNameRow.size()));
    std::vector<std::string> names;
    for (std::string name; row >> name;) names.push_back(name);
    return names;
  }
  return {};
}

}  // namespace autodisc
