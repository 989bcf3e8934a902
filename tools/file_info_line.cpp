/*
 * Builds the dialogs' information line: the date with Czech month names, then the size in kB.
 * FileInfoLine checks that the file opens before it stats it for those values.
 */
#include "tools/file_info_line.h"

#include <ctime>

#include "platform/file_system.h"

namespace vix {
namespace {

// Each name ends in a blank, which separates it from the year.
constexpr const char* kMonthNames[12] = {
    "Leden ",    "Únor ",  "Březen ", "Duben ", "Květen ",   "Červen ",
    "Červenec ", "Srpen ", "Září ",   "Říjen ", "Listopad ", "Prosinec ",
};

constexpr std::uint64_t kBytesPerKb = 1024;
constexpr std::int64_t kNsPerSecond = 1'000'000'000;

// Whole kB rounded down: 1535 bytes give "1 kB", and anything under 1024 gives "0 kB".
std::string KbText(std::uint64_t size) { return std::to_string(size / kBytesPerKb) + " kB"; }

CalendarDate LocalDate(std::int64_t ns_since_epoch) {
  std::time_t seconds = static_cast<std::time_t>(ns_since_epoch / kNsPerSecond);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  // tm_mon counts from 0 and tm_year from 1900.
  return {tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900};
}

}  // namespace

std::string FormatFileInfoLine(const CalendarDate& modified, std::uint64_t size) {
  // A month outside 1 to 12 is shown as January, so the table index stays in range.
  const int month = modified.month >= 1 && modified.month <= 12 ? modified.month : 1;
  return std::to_string(modified.day) + ". " + kMonthNames[month - 1] +
         std::to_string(modified.year) + "  (" + KbText(size) + ")";
}

std::string FileInfoLine(FileSystem& files, std::string_view path) {
  if (!files.OpenForReading(path)) return "Velikost: " + KbText(0);
  const FileInfo info = files.Stat(path);
  return FormatFileInfoLine(LocalDate(info.modified_ns), info.size);
}

}  // namespace vix
