#pragma once
#include <span>
#include <string_view>

#include "platform/command_id.h"

namespace vix {

class Platform;

// A command of the "Systémové nástroje" menu and the Windows accessory it
// starts, by the name the launcher table maps to a program installed here.
struct ToolRow {
  CommandId command;
  const char* program;
};
std::span<const ToolRow> Tools();

// Starts a tool by name in `working_directory`; a start that fails is
// reported to the user.
void RunTool(Platform& platform, std::string_view program, std::string_view working_directory);

}  // namespace vix
