#pragma once
#include <string>
#include <vector>

namespace vix {

// Starts the desktop program with `files` to open at its first tick;
// returns its exit status. Without a display: one line on standard error
// and status 2.
int RunGui(int argc, char** argv, std::vector<std::string> files);

}  // namespace vix
