#pragma once
#include <string>

namespace vix {

// The directory of the program's data files (help, documentation): beside
// the binary in a build tree, ../share/vix when installed. Empty when the
// running binary cannot be found.
std::string ProgramDataDirectory();

// The full path of the running program; empty when it cannot be found.
std::string ProgramFilePath();

// The help viewer's file in the data directory; empty when it is missing.
std::string HelpFilePath();

}  // namespace vix
