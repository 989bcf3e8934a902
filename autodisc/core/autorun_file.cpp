#include "core/autorun_file.h"

#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

#include "core/ascii_case.h"

namespace autodisc {

namespace fs = std::filesystem;

AutorunEntry ReadAutorunEntry(const fs::path& root) {
  const auto is_autorun = [](std::string_view name) {
    return EqualsIgnoringCase(name, "AUTORUN.INF");
  };
  const RootEntry entry = FindRootEntry(root, is_autorun);
  if (entry.lookup != FileLookup::Found) return {entry.lookup, std::nullopt};
  std::error_code error;
  if (!fs::is_regular_file(entry.path, error)) return {FileLookup::Failed, std::nullopt};
  std::ifstream file(entry.path, std::ios::binary);
  if (!file) return {FileLookup::Failed, std::nullopt};
  return {FileLookup::Found, FindOpenCommand(file)};
}

namespace {

// Reads one line into `line`; a line longer than kMaxAutorunLine is skipped
// to its end without being kept, so a huge line costs no memory and
// `overlong` tells the caller not to trust it.
bool ReadBoundedLine(std::istream& in, std::string& line, bool& overlong) {
  line.assign(kMaxAutorunLine + 2, '\0');
  in.getline(line.data(), static_cast<std::streamsize>(line.size()));
  const std::streamsize taken = in.gcount();
  overlong = in.fail() && !in.eof() && taken > 0;
  if (overlong) {
    in.clear();
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  } else if (taken == 0 && in.fail()) {
    return false;
  }
  // The line end was taken along unless the file ended first.
  line.resize(static_cast<std::size_t>(taken) - (overlong || in.eof() ? 0 : 1));
  return true;
}

}  // namespace

std::optional<std::string> FindOpenCommand(std::istream& in) {
  constexpr std::string_view kKey = "open=";
  std::string line;
  bool overlong = false;
  while (ReadBoundedLine(in, line, overlong)) {
    if (line.ends_with('\r')) line.pop_back();
    if (overlong || line.size() > kMaxAutorunLine) continue;
    if (StartsWithIgnoringCase(line, kKey)) return line.substr(kKey.size());
  }
  return std::nullopt;
}

}  // namespace autodisc
