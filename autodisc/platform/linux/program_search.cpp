#include "platform/linux/program_search.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace autodisc {

namespace fs = std::filesystem;

namespace {

// The search path execvp uses when PATH is not set.
constexpr const char* kDefaultPath = "/bin:/usr/bin";

bool IsExecutableFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error) && access(file.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<fs::path> FindOnPath(const std::string& name) {
  const char* variable = std::getenv("PATH");
  std::string_view directories = variable ? variable : kDefaultPath;
  while (!directories.empty()) {
    const std::size_t colon = directories.find(':');
    const std::string_view directory = directories.substr(0, colon);
    directories = colon == std::string_view::npos ? "" : directories.substr(colon + 1);
    // An empty entry would mean the current directory, which is not where programs are installed.
    if (directory.empty()) continue;
    fs::path candidate = fs::path(directory) / name;
    if (IsExecutableFile(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<fs::path> LocateProgram(const std::string& name, const fs::path& working_directory) {
  if (name.find('/') != std::string::npos) return working_directory / name;
  std::error_code error;
  if (!working_directory.empty() && fs::is_regular_file(working_directory / name, error)) {
    return working_directory / name;
  }
  return FindOnPath(name);
}

}  // namespace autodisc
