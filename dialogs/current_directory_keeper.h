#pragma once
#include <filesystem>
#include <string_view>
#include <system_error>

namespace vix {

// Keeps the program's current directory over a scope in which a file
// dialog may move it (the dialogs follow the user's navigation).
class CurrentDirectoryKeeper {
 public:
  CurrentDirectoryKeeper();
  ~CurrentDirectoryKeeper();
  CurrentDirectoryKeeper(const CurrentDirectoryKeeper&) = delete;
  CurrentDirectoryKeeper& operator=(const CurrentDirectoryKeeper&) = delete;

 private:
  std::error_code error_;
  std::filesystem::path saved_;
};

// Makes the directory of `path` (up to its last '/') the current directory;
// a path without a '/' changes nothing, nor does a directory that is gone.
void EnterDirectoryOf(std::string_view path);

}  // namespace vix
