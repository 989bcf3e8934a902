#pragma once
#include <string>

namespace vix {

// The process's current directory, which the program's file dialogs move
// as the user walks through directories (callers that must keep theirs
// hold a CurrentDirectoryKeeper, dialogs/current_directory_keeper.h).
std::string CurrentDirectory();
// False when `path` cannot be entered; the current directory then stays.
bool SetCurrentDirectory(const std::string& path);

}  // namespace vix
