#pragma once
#include <string>
#include <string_view>

namespace vix {

// The full path of the running program; empty when it cannot be found.
std::string ProgramFilePath();

// A data file of the program at `program`: `name` beside the binary (a
// build tree, where the build copies the data files), else `name` in
// `installed_directory` below the parent of the binary's directory (an
// installed program: "share/vix" for PREFIX/bin/vix). Empty when neither
// exists.
std::string ProgramDataFile(const std::string& program, std::string_view installed_directory,
                            std::string_view name);

// The help viewer's file of the running program; empty when it is missing.
// The documentation and the other data files lie in the same directory.
std::string HelpFilePath();

}  // namespace vix
