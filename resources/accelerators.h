#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/command_id.h"

namespace vix {

// One entry of the accelerator table "Acc". Keys are named as on a US
// keyboard ("B", "F12", "Right", "'", ","); entries that match a typed
// character rather than a key are marked, and keep their character code.
struct Accelerator {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  std::string_view key;
  CommandId command = 0;
  int character = 0;           // code of the typed character, 0 for key entries
  bool menu_highlight = true;  // false: the menu bar does not flash
  // The menu item that shows these keys, when not `command` itself.
  CommandId shown_on = 0;
  // How the menu writes the key, when not as `key` ("mezerník").
  std::string_view menu_key;
};

std::span<const Accelerator> AcceleratorTable();

// The command of a key combination written as "Ctrl+Alt+X", "F12",
// "Alt+,": modifiers in any order, then one key. Nothing when no entry
// matches or the text is not a key combination.
std::optional<CommandId> FindAccelerator(std::string_view keys);

// The keys a menu item shows after its text ("Ctrl+B"): its accelerator,
// or the edit control's own key for the clipboard commands; "" for none.
std::string ShortcutText(CommandId id);

}  // namespace vix
