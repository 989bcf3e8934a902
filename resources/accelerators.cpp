#include "resources/accelerators.h"

#include <cctype>

#include "platform/command_ids.h"

namespace vix {
namespace {

// The accelerator table "Acc". To add a shortcut, add a row; the Qt front
// end, the batch `shortcut` directive and the menu labels read this table.
constexpr Accelerator kAcc[] = {
    {.alt = true, .key = ",", .command = cmd::kTagLeft, .character = ',', .menu_key = "'<'"},
    {.alt = true, .key = ".", .command = cmd::kTagRight, .character = '.', .menu_key = "'>'"},
    {.alt = true, .key = "`", .command = cmd::kChooseColor, .character = '`'},
    {.alt = true,
     .key = "Space",
     .command = cmd::kEntityNbsp,
     .character = ' ',
     .menu_key = "mezerník"},
    {.key = "F1", .command = cmd::kHelpContents},
    {.ctrl = true, .key = "F1", .command = cmd::kTagHelp},
    {.ctrl = true, .key = "N", .command = cmd::kNew},
    {.ctrl = true, .key = "O", .command = cmd::kOpen, .character = 15},
    {.ctrl = true, .key = "S", .command = cmd::kSave},
    {.alt = true, .key = "F4", .command = cmd::kExit},
    {.key = "F3", .command = cmd::kFindNext},
    {.ctrl = true, .key = "F", .command = cmd::kFind},
    {.ctrl = true, .key = "Right", .command = cmd::kWordRight},
    {.ctrl = true, .key = "Left", .command = cmd::kWordLeft},
    {.ctrl = true, .key = "T", .command = cmd::kDeleteWord},
    {.ctrl = true, .key = "Z", .command = cmd::kDeleteLine},
    {.ctrl = true, .key = "Y", .command = cmd::kDeleteLine, .character = 25},
    {.ctrl = true, .key = "R", .command = cmd::kRepeat},
    {.ctrl = true, .key = "Enter", .command = cmd::kLineBreak},
    {.ctrl = true, .key = "B", .command = cmd::kBold},
    {.ctrl = true, .key = "I", .command = cmd::kItalic},
    {.ctrl = true, .key = "P", .command = cmd::kParagraph},
    {.ctrl = true, .key = "H", .command = cmd::kRule},
    {.key = "F6", .command = cmd::kNextWindow},
    // The header keys; the menu shows them on the headers they become with
    // a selection.
    {.alt = true, .key = "1", .command = cmd::kOpenHeader1, .shown_on = cmd::kHeader1},
    {.alt = true, .key = "2", .command = cmd::kOpenHeader2, .shown_on = cmd::kHeader2},
    {.alt = true, .key = "3", .command = cmd::kOpenHeader3, .shown_on = cmd::kHeader3},
    {.alt = true, .key = "4", .command = cmd::kOpenHeader4, .shown_on = cmd::kHeader4},
    {.alt = true, .key = "5", .command = cmd::kOpenHeader5, .shown_on = cmd::kHeader5},
    {.alt = true, .key = "6", .command = cmd::kOpenHeader6, .shown_on = cmd::kHeader6},
    {.alt = true, .key = "0", .command = cmd::kCloseHeader},
    {.ctrl = true, .alt = true, .key = "X", .command = cmd::kZYSwap},
    {.ctrl = true, .alt = true, .key = "C", .command = cmd::kCzechKeyboard},
    {.key = "F12", .command = cmd::kSaveAndBrowse},
    {.ctrl = true, .key = "'", .command = cmd::kEntityQuot},
    {.ctrl = true, .key = ",", .command = cmd::kEntityLt},
    {.ctrl = true, .key = ".", .command = cmd::kEntityGt},
    {.ctrl = true, .key = "D", .command = cmd::kDeleteTag, .character = 4, .menu_highlight = false},
    {.alt = true, .key = "Backspace", .command = cmd::kUndo},
    // The clipboard keys of other programs, where the keys above leave them
    // free (Ctrl+Z and Ctrl+Y stay with the line deletion).
    {.ctrl = true, .key = "C", .command = cmd::kCopy},
    {.ctrl = true, .key = "X", .command = cmd::kCut},
    {.ctrl = true, .key = "V", .command = cmd::kPaste},
    {.ctrl = true, .key = "A", .command = cmd::kSelectAll},
};

// Keys the document window's edit control handles itself (editor/
// key_editing.cpp), not through the accelerator table; the edit menu shows
// them beside the commands they match, before any accelerator.
struct EditControlKey {
  CommandId command;
  std::string_view keys;
};
constexpr EditControlKey kEditControlKeys[] = {
    {cmd::kCut, "Shift+Del"},
    {cmd::kCopy, "Ctrl+Ins"},
    {cmd::kPaste, "Shift+Ins"},
    {cmd::kDelete, "Del"},
};

bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string MenuKeys(const Accelerator& a) {
  std::string keys;
  if (a.ctrl) keys += "Ctrl+";
  if (a.alt) keys += "Alt+";
  if (a.shift) keys += "Shift+";
  keys += a.menu_key.empty() ? a.key : a.menu_key;
  return keys;
}

}  // namespace

std::span<const Accelerator> AcceleratorTable() { return kAcc; }

std::optional<CommandId> FindAccelerator(std::string_view keys) {
  Accelerator want;
  // Split at '+' signs, but a trailing "+" after a '+' is the key itself.
  while (true) {
    const size_t plus = keys.find('+', 1);
    if (plus == std::string_view::npos) break;
    const std::string_view mod = keys.substr(0, plus);
    if (SameKey(mod, "Ctrl"))
      want.ctrl = true;
    else if (SameKey(mod, "Alt"))
      want.alt = true;
    else if (SameKey(mod, "Shift"))
      want.shift = true;
    else
      return std::nullopt;
    keys.remove_prefix(plus + 1);
  }
  if (keys.empty()) return std::nullopt;
  for (const auto& a : kAcc)
    if (a.ctrl == want.ctrl && a.alt == want.alt && a.shift == want.shift && SameKey(a.key, keys))
      return a.command;
  return std::nullopt;
}

std::string ShortcutText(CommandId id) {
  for (const EditControlKey& k : kEditControlKeys)
    if (k.command == id) return std::string(k.keys);
  for (const Accelerator& a : kAcc)
    if ((a.shown_on != 0 ? a.shown_on : a.command) == id) return MenuKeys(a);
  return {};
}

}  // namespace vix
