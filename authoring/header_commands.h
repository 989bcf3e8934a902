#pragma once
#include <span>

#include "authoring/hub_command.h"

namespace vix {

// The header keys: 611-616 open a header H1-H6 at the caret and remember its
// level; 610 closes the header last opened. (With a selection the hub turns
// 611-616 into the wrapping commands 603-608 first.)
std::span<const HubCommand> HeaderCommands();

}  // namespace vix
