/*
 * Turns key presses, typed characters and a few commands into edits of the document behind a text
 * view. Shift and Ctrl presses only update the shared EditorState. Other keys go through PressKey:
 * Ins and Del act as clipboard and delete keys, and the rest move the caret, with Shift stretching
 * the selection from its fixed end. Typed characters hide the caret, run Backspace, Tab, Enter or
 * Printable, then re-wrap from the caret. Four commands are dispatched from a table of member
 * pointers.
 */
#include "editor/key_editing.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "editor/caret_movement.h"
#include "editor/document_characters.h"
#include "editor/document_window.h"
#include "editor/text_view.h"
#include "editor/view_edits.h"

namespace vix {
namespace {

constexpr std::string_view kTabSpaces = "        ";
// Character codes of Backspace, Tab and Enter as they arrive in Character.
constexpr char kBackspace = 8, kTab = 9, kEnter = 13;

bool IsLineBreakAt(std::u32string_view t, std::size_t p) {
  // True only when a CR with an LF after it is at p.
  return p + 1 < t.size() && t[p] == '\r' && t[p + 1] == '\n';
}

}  // namespace

bool KeyEditing::HasSelection() const { return doc_.SelStart() != doc_.SelEnd(); }

void KeyEditing::KeyDown(EditKey key) {
  if (key == EditKey::Shift) {
    state_.shift_down = true;
    return;
  }
  if (key == EditKey::Control) {
    state_.ctrl_down = true;
    return;
  }
  // The Ctrl state comes from the last Ctrl press or release the editor saw.
  PressKey(key, state_.ctrl_down);
}

void KeyEditing::PressKey(EditKey key, bool ctrl) {
  // The caret stays hidden while the document changes, then is shown and scrolled into view.
  view_.ShowCaret(false);
  if (!RunClipboardKey(key, ctrl)) MoveWithKey(key, ctrl);
  view_.ShowCaret(true);
  view_.ScrollCaretIntoView();
}

void KeyEditing::KeyUp(EditKey key, bool shift_physical, bool ctrl_physical) {
  KeyReleased(state_, key, shift_physical, ctrl_physical);
}

// Insert and Delete act on the selection as it stands, so Shift+Del cuts
// and Shift+Ins replaces what is selected, as the menu commands do.
bool KeyEditing::RunClipboardKey(EditKey key, bool ctrl) {
  if (key != EditKey::Insert && key != EditKey::Delete) return false;
  // Ctrl+Ins copies; Ctrl+Del does nothing but still counts as handled.
  if (ctrl) {
    if (key == EditKey::Insert) doc_.CopyToClipboard();
    return true;
  }
  if (!state_.shift_down && HasSelection()) view_.RepaintAll();
  if (key == EditKey::Insert) {
    if (!state_.shift_down) {
      // Plain Ins only toggles between insert and overwrite.
      state_.insert_mode = !state_.insert_mode;
      return true;
    }
    PasteIntoView(view_);
    view_.RepaintAll();
  } else if (state_.shift_down) {
    doc_.CutToClipboard();
  } else if (HasSelection()) {
    doc_.DeleteSelection();
  } else {
    const std::uint16_t p = doc_.SelStart();
    if (p >= doc_.GetTextLength()) return true;
    // A CR LF is deleted as a pair so no lone CR or LF is left behind.
    doc_.DeleteRange(p,
                     static_cast<std::uint16_t>(p + (IsLineBreakAt(doc_.Characters(), p) ? 2 : 1)));
  }
  // With no selection left, the backwards mark goes, so CaretPos reads SelEnd.
  if (!HasSelection()) doc_.SetSelReversed(false);
  return true;
}

void KeyEditing::MoveWithKey(EditKey key, bool ctrl) {
  const std::uint16_t caret = doc_.CaretPos();
  std::uint16_t anchor = caret;
  if (state_.shift_down) {
    // The anchor is the end away from the caret: SelEnd when the selection is backwards, SelStart
    // otherwise.
    anchor = doc_.SelReversed() ? doc_.SelEnd() : doc_.SelStart();
    doc_.SetSelReversed(false);
    // Collapsed first so the move starts from the caret alone.
    doc_.SetSelection(caret, caret);
  } else {
    if (HasSelection()) view_.RepaintAll();
    // Even an empty selection loses its backwards mark.
    if (IsCursorKey(key)) {
      doc_.SetSelection(caret, caret);
      doc_.SetSelReversed(false);
    }
  }
  const MoveContext context{doc_, caret, view_.TopLine(), view_.VisibleLines()};
  const auto target = MoveCaret(key, ctrl, context);
  if (target) doc_.SetSelection(*target, *target);
  if (state_.shift_down) {
    const std::uint16_t moved = target.value_or(caret);
    doc_.SetSelection(anchor, moved);
    // Example: anchor 10, caret moved left to 7 gives selection 7..10 marked backwards, so
    // CaretPos is 7.
    doc_.SetSelReversed(anchor > moved);
    view_.RepaintAll();
  }
}

void KeyEditing::Character(char32_t c) {
  struct ControlChar {
    char code;
    void (KeyEditing::*handle)();
  };
  static constexpr std::array<ControlChar, 3> kControlChars{{{kBackspace, &KeyEditing::Backspace},
                                                             {kTab, &KeyEditing::Tab},
                                                             {kEnter, &KeyEditing::Enter}}};
  void (KeyEditing::*handle)() = nullptr;
  for (const ControlChar& row : kControlChars)
    if (static_cast<char32_t>(row.code) == c) handle = row.handle;
  // Other control codes are dropped without touching caret or text.
  if (c < 32 && !handle) return;
  view_.ShowCaret(false);
  if (handle)
    (this->*handle)();
  else
    Printable(c);
  view_.ShowCaret(true);
  // Every character handled here re-wraps from the caret with the view's wrap setting.
  doc_.AutoWrap(doc_.SelStart(), view_.Wrap());
}

void KeyEditing::Backspace() {
  if (HasSelection()) {
    doc_.DeleteSelection();
    view_.RepaintAll();
    return;
  }
  const std::uint16_t p = doc_.SelStart();
  if (p == 0) return;
  // Example: in "ab\r\ncd", caret 4 is a line start, so 2..4 is deleted and the lines join.
  const std::uint16_t line_start = doc_.GetLineStart(doc_.GetLineFromPos(p));
  // At a line start the CR LF before it goes, joining the two lines.
  doc_.DeleteRange(static_cast<std::uint16_t>(p - (p > line_start ? 1 : 2)), p);
}

bool KeyEditing::CanOverwriteAtCaret() const {
  const std::uint16_t p = doc_.SelStart();
  return !state_.insert_mode && !HasSelection() && p < doc_.GetTextLength() &&
         doc_.Characters()[p] > 13;
}

void KeyEditing::Tab() {
  // In overwrite mode the character under the caret is selected so the eight spaces replace it.
  if (CanOverwriteAtCaret())
    doc_.SetSelection(doc_.SelStart(), static_cast<std::uint16_t>(doc_.SelStart() + 1));
  doc_.InsertText(kTabSpaces);
}

void KeyEditing::Enter() {
  if (state_.insert_mode) {
    doc_.InsertText("\r\n");
    return;
  }
  // Overwrite mode inserts nothing: the caret goes to the next line start,
  // or to the start of the last line.
  const std::uint16_t line = doc_.GetLineFromPos(doc_.CaretPos());
  std::uint16_t target = doc_.GetLineStart(static_cast<std::uint16_t>(line + 1));
  // The count check covers a trailing break: in "ab\r\n", GetLineStart(1) is 4, yet the document
  // has one line, so the caret goes to 0.
  if (line + 1 >= doc_.GetLineCount() || target == kNoLine) target = doc_.GetLineStart(line);
  doc_.SetSelReversed(false);
  doc_.SetSelection(target, target);
}

void KeyEditing::Printable(char32_t c) {
  const TextEncoding encoding = doc_.Encoding().text;
  // A character the encoding cannot hold is converted and inserted, even in overwrite mode.
  if (!CanHold(encoding, c))
    doc_.InsertText(ToDocumentCharacters(std::u32string_view(&c, 1), encoding));
  else if (CanOverwriteAtCaret())
    doc_.OverwriteChar(c);
  else
    doc_.InsertText(std::u32string_view(&c, 1));
}

void KeyEditing::WordLeftCommand() { PressKey(EditKey::Left, true); }
void KeyEditing::WordRightCommand() { PressKey(EditKey::Right, true); }

void KeyEditing::DeleteLineCommand() {
  if (HasSelection()) return;
  view_.ShowCaret(false);
  const std::uint16_t line = doc_.GetLineFromPos(doc_.SelStart());
  // Any line but the last goes with its break.
  if (line + 1 < doc_.GetLineCount()) {
    doc_.DeleteLine(line);
  } else {
    // The last line keeps its place, emptied.
    const std::uint16_t start = doc_.GetLineStart(line);
    doc_.DeleteRange(start, static_cast<std::uint16_t>(start + doc_.GetLineLength(line)));
  }
  view_.RepaintAll();
  view_.ShowCaret(true);
}

void KeyEditing::DeleteWordCommand() {
  if (HasSelection()) return;
  const std::u32string_view t = doc_.Characters();
  const std::uint16_t p = doc_.SelStart();
  std::size_t i = p;
  while (i < t.size() && t[i] >= U'0') ++i;
  std::size_t j = i + 1;
  while (j < t.size() && t[j] <= U' ') ++j;
  view_.ShowCaret(false);
  // j can be one past the end when the word reaches it; the clamp keeps the range inside the text.
  doc_.DeleteRange(p, static_cast<std::uint16_t>(std::min(j, t.size())));
  view_.ShowCaret(true);
}

namespace {

struct CommandRow {
  CommandId id;
  void (KeyEditing::*handle)();
};
// Each command id maps to the member that runs it; Handles and HandleCommand both look it up here.
constexpr CommandRow kKeyCommands[] = {
    {kCmdWordLeft, &KeyEditing::WordLeftCommand},
    {kCmdWordRight, &KeyEditing::WordRightCommand},
    {kCmdDeleteLine, &KeyEditing::DeleteLineCommand},
    {kCmdDeleteWord, &KeyEditing::DeleteWordCommand},
};

}  // namespace

bool KeyEditing::Handles(CommandId command) {
  return std::ranges::any_of(kKeyCommands,
                             [command](const CommandRow& row) { return row.id == command; });
}

bool KeyEditing::HandleCommand(CommandId command) {
  for (const CommandRow& row : kKeyCommands) {
    if (row.id == command) {
      (this->*row.handle)();
      return true;
    }
  }
  // Commands not in the table are left to other handlers.
  return false;
}

}  // namespace vix
