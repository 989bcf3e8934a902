/*
 * Wraps std::filesystem::current_path through error codes; a directory that cannot be read comes
 * back as an empty string.
 */
#include "platform/current_directory.h"

#include <filesystem>
#include <system_error>

namespace vix {

std::string CurrentDirectory() {
  std::error_code ec;
  return std::filesystem::current_path(ec).string();
}

bool SetCurrentDirectory(const std::string& path) {
  std::error_code ec;
  std::filesystem::current_path(path, ec);
  return !ec;
}

}  // namespace vix
