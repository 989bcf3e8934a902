#pragma once
#include <cstdint>

#include "editor/editor_state.h"
#include "platform/command_ids.h"

namespace vix {

class DocumentWindow;
class TextView;

constexpr CommandId kCmdWordLeft = cmd::kWordLeft;
constexpr CommandId kCmdWordRight = cmd::kWordRight;
constexpr CommandId kCmdDeleteLine = cmd::kDeleteLine;
constexpr CommandId kCmdDeleteWord = cmd::kDeleteWord;

// Keyboard editing of one document window: cursor keys with Shift
// selection and Ctrl, the clipboard keys, typed characters in insert or
// overwrite mode, and the line and word deletion commands.
class KeyEditing {
 public:
  KeyEditing(DocumentWindow& doc, TextView& view, EditorState& state)
      : doc_(doc), view_(view), state_(state) {}

  void KeyDown(EditKey key);
  void KeyUp(EditKey key, bool shift_physical, bool ctrl_physical);
  // A typed character after the keyboard translation; 8 is Backspace, 9
  // Tab, 13 Enter. One the document's encoding cannot hold goes in as its
  // numeric character reference.
  void Character(char32_t c);

  // 597, 598, 620 and 621; false for other commands.
  bool HandleCommand(CommandId command);
  // Whether HandleCommand knows `command`.
  static bool Handles(CommandId command);

  // Ctrl+Left and Ctrl+Right, which the accelerators turn into commands.
  void WordLeftCommand();
  void WordRightCommand();
  void DeleteLineCommand();
  void DeleteWordCommand();

 private:
  bool HasSelection() const;
  void PressKey(EditKey key, bool ctrl);
  bool RunClipboardKey(EditKey key, bool ctrl);
  void MoveWithKey(EditKey key, bool ctrl);
  void Backspace();
  void Tab();
  void Enter();
  void Printable(char32_t c);
  bool CanOverwriteAtCaret() const;

  DocumentWindow& doc_;
  TextView& view_;
  EditorState& state_;
};

}  // namespace vix
