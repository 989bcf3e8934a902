#include "editor/mouse_editing.h"

#include <algorithm>

#include "editor/document_window.h"
#include "editor/text_view.h"
#include "editor/view_paint.h"
#include "editor/word_selection.h"
#include "platform/platform.h"
#include "resources/popup_menus.h"

namespace vix {
namespace {

// Rounds towards minus infinity, so points left of or above the text area
// (while dragging) count as before the first cell.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

std::uint16_t MouseEditing::PositionFromPoint(int x, int y) const {
  const int last_line = doc_.GetLineCount() - 1;
  const auto line = static_cast<std::uint16_t>(
      std::clamp(view_.ScrollY() + FloorDiv(y, kCellHeight), 0, last_line));
  const int column =
      std::clamp(view_.ScrollX() + FloorDiv(x, kCellWidth), 0, int{doc_.GetLineLength(line)});
  return static_cast<std::uint16_t>(
      std::min<int>(doc_.GetLineStart(line) + column, doc_.GetTextLength()));
}

void MouseEditing::LeftButtonDown(int x, int y) {
  view_.ShowCaret(false);
  if (doc_.SelStart() != doc_.SelEnd()) view_.RepaintAll();
  view_.SetMouseCaptured(true);
  anchor_ = PositionFromPoint(x, y);
  // A backwards flag left from an earlier selection would put the caret
  // of the next drag at its anchor.
  doc_.SetSelReversed(false);
  doc_.SetSelection(anchor_, anchor_);
  // SetSelection may move a position off the LF of a line break.
  anchor_ = doc_.SelStart();
  view_.ShowCaret(true);
}

void MouseEditing::MouseMove(int x, int y, bool left_button) {
  if (!left_button || !view_.MouseCaptured()) return;
  const std::uint16_t p = PositionFromPoint(x, y);
  doc_.SetSelection(anchor_, p);
  doc_.SetSelReversed(p < anchor_);
  view_.ScrollCaretIntoView();
  view_.RepaintAll();
}

void MouseEditing::LeftButtonUp() { view_.SetMouseCaptured(false); }

void MouseEditing::LeftButtonDoubleClick(int x, int y) {
  view_.SetMouseCaptured(false);
  const TextSpan word = WordAt(doc_.Characters(), PositionFromPoint(x, y));
  doc_.SetSelReversed(false);
  doc_.SetSelection(word.start, word.end);
}

void MouseEditing::MiddleButtonDown(int x, int y) {
  const std::uint16_t p = PositionFromPoint(x, y);
  view_.HideCaret();
  doc_.SetSelReversed(false);
  doc_.SetSelection(p, p);
  doc_.PastePrimarySelection(view_.Wrap());
  view_.RestoreCaret();
}

std::optional<CommandId> RightButtonMenu(Platform& platform, bool shift) {
  const PopupMenu& menu = shift ? HotMenu() : EditMenu();
  return platform.TrackPopupMenu(menu.name, menu.items, menu.placement);
}

}  // namespace vix
