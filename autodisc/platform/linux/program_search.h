#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace autodisc {

// The first executable regular file of this name in the directories of PATH.
std::optional<std::filesystem::path> FindOnPath(const std::string& name);

// The program a command line names. A name with a slash is a path relative to the working
// directory; a bare name is the disc's own program when the working directory holds a file of
// that name, else it is looked for on PATH.
std::optional<std::filesystem::path> LocateProgram(const std::string& name,
                                                   const std::filesystem::path& working_directory);

}  // namespace autodisc
