/*
 * Saves the current directory when constructed and restores it when destroyed. EnterDirectoryOf
 * moves into a path's directory and ignores failures.
 */
#include "dialogs/current_directory_keeper.h"

#include <string>

namespace vix {

namespace fs = std::filesystem;

CurrentDirectoryKeeper::CurrentDirectoryKeeper() : saved_(fs::current_path(error_)) {}

CurrentDirectoryKeeper::~CurrentDirectoryKeeper() {
  if (!error_) fs::current_path(saved_, error_);
}

void EnterDirectoryOf(std::string_view path) {
  const std::size_t cut = path.rfind('/');
  if (cut == std::string_view::npos) return;
  std::error_code ec;
  // A '/' at 0, as in "/x", leaves the root "/".
  fs::current_path(cut == 0 ? std::string("/") : std::string(path.substr(0, cut)), ec);
}

}  // namespace vix
