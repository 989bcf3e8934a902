#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vix {

class FileSystem;

struct CalendarDate {
  int day = 1, month = 1, year = 1970;  // month 1 to 12
};

// The line under the lists of the open and save dialogs for a file:
// "15. Březen 1997  (12 kB)", its date and its size in whole kB.
std::string FormatFileInfoLine(const CalendarDate& modified, std::uint64_t size);

// That line for the file `path`, dated in local time; a file that does not
// open (missing, unreadable, a directory) gives "Velikost: 0 kB".
std::string FileInfoLine(FileSystem& files, std::string_view path);

}  // namespace vix
