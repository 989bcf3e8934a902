#pragma once
#include <span>

#include "authoring/hub_command.h"

namespace vix {

// Commands of other parts of the program that pass through the hub so that
// they count as the last command: find and replace, save, the line-end
// switch and the help topics.
std::span<const HubCommand> CarriedCommands();

}  // namespace vix
