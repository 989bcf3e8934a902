#pragma once
#include <vector>

#include "platform/command_id.h"

namespace vix {

// The commands that are available only while a document is open: the rows
// of the command registry marked as needing a document, in id order.
const std::vector<CommandId>& DocumentCommands();

// Tools that need a later Windows than 3.1, and the Windows 3.1 tools.
// vix behaves as the later version, so the second list is greyed once.
const std::vector<CommandId>& Windows31Tools();

}  // namespace vix
