#pragma once
#include <optional>
#include <string_view>

#include "tools/launcher_table.h"

namespace vix {

// What a command line starts here: the line split into arguments with
// quotes respected (no shell ever sees it, so ";" or "|" are plain
// arguments), then mapped through the launcher table against PATH.
std::optional<LaunchCommand> PlanLaunch(std::string_view command_line);

// Starts the program detached in `working_directory` (the current
// directory when empty); false when it cannot be started.
bool StartDetached(const LaunchCommand& command, std::string_view working_directory);

}  // namespace vix
