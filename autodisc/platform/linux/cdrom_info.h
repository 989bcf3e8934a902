#pragma once

#include <istream>
#include <string>
#include <vector>

namespace autodisc {

// The drive names of the kernel's CD-ROM information table (/proc/sys/dev/cdrom/info), in the
// order the kernel lists them; empty when the table names no drive.
std::vector<std::string> ParseCdromDriveNames(std::istream& info);

}  // namespace autodisc
