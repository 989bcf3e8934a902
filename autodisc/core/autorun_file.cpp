#include "core/autorun_file.h"

#include <fstream>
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

std::optional<std::string> FindOpenCommand(std::istream& in) {
  constexpr std::string_view kKey = "open=";
  std::string line;
  while (std::getline(in, line)) {
    if (line.ends_with('\r')) line.pop_back();
    if (StartsWithIgnoringCase(line, kKey)) return line.substr(kKey.size());
  }
  return std::nullopt;
}

}  // namespace autodisc
