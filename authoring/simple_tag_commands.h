#pragma once
#include <span>

#include "authoring/hub_command.h"

namespace vix {

// The commands that insert fixed markup: text styles, headings, tags with
// an optional end, tags with attributes, single literals and entities.
std::span<const HubCommand> SimpleTagCommands();

}  // namespace vix
