#pragma once
#include <cstdint>
#include <optional>

#include "platform/command_id.h"

namespace vix {

class DocumentWindow;
class Platform;
class TextView;

// Selection with the left mouse button: press sets the caret, dragging
// extends the selection from the press point. Coordinates are pixels in
// the text area.
class MouseEditing {
 public:
  MouseEditing(DocumentWindow& doc, TextView& view) : doc_(doc), view_(view) {}

  // The text position under a point; the drawing margin is not taken off.
  std::uint16_t PositionFromPoint(int x, int y) const;

  void LeftButtonDown(int x, int y);
  // Moves without the left button, or without the capture, do nothing.
  void MouseMove(int x, int y, bool left_button);
  void LeftButtonUp();
  // A double click selects the word under the point (WordAt), the caret at
  // its end; moving the mouse afterwards changes nothing.
  void LeftButtonDoubleClick(int x, int y);
  // The middle button, as in X programs: the caret goes to the point, then
  // the primary selection's text goes in there as a paste does.
  void MiddleButtonDown(int x, int y);

 private:
  DocumentWindow& doc_;
  TextView& view_;
  std::uint16_t anchor_ = 0;
};

// Right click: shows the edit menu, or the tag menu when Shift is held,
// and returns the command chosen, which goes to the main window like a
// menu command.
std::optional<CommandId> RightButtonMenu(Platform& platform, bool shift);

}  // namespace vix
