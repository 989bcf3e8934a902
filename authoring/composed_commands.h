#pragma once
#include <span>

#include "authoring/hub_command.h"

namespace vix {

// Insertions shaped by the selection or by a dialog: the comment (524) and
// the aligned paragraph and block (666, 520).
std::span<const HubCommand> ComposedCommands();

}  // namespace vix
