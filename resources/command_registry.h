#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/command_ids.h"

namespace vix {

// Where a command is handled on its way through the routing chain.
enum class HandlerLevel : std::uint8_t {
  kFocus,  // the document window with the focus (MainWindow's focus table, KeyEditing)
  kMain,   // MainWindow's own table
  kHub,    // a table registered with the CommandHub (by the hub itself or the main window)
  kNone,   // a number greyed with the documents that nothing offers or handles
};

// Whether a command is greyed while no document is open.
enum class DocumentUse : std::uint8_t { kAnyTime, kDocument };

// One command: what the menu calls it, when it is available, what the
// status line says of it and which level of the routing chain performs it.
struct CommandInfo {
  CommandId id = 0;
  std::string_view menu_text;  // "" for commands that are no menu item
  DocumentUse document = DocumentUse::kAnyTime;
  HandlerLevel level = HandlerLevel::kNone;
  std::string_view hint;  // "" for commands without one
};

// Every command, sorted by id.
std::span<const CommandInfo> CommandRegistry();
// The row of a command; nullptr for a number that is no command.
const CommandInfo* FindCommand(CommandId id);

// The commands offered in menus or toolbars whose feature is not built yet:
// they reach default processing and do nothing. Sorted; a feature that
// builds one removes it here and adds its handler at the row's level.
std::span<const CommandId> PendingCommands();
bool IsPending(CommandId id);

}  // namespace vix
