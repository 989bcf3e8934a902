#pragma once
#include <optional>
#include <string>

#include "furniture/geometry.h"
#include "platform/command_id.h"

namespace vix {

// A shown tooltip: the hint of `command` with its top left corner at
// `anchor`, in the client coordinates of the toolbar `owner` (1-3).
struct ToolTip {
  CommandId command = 0;
  int owner = 0;
  std::string text;
  Point anchor;
};

// What the pointer does over a toolbar when no button is pressed.
struct HoverMove {
  int toolbar = 0;                          // 1 top, 2 left, 3 right
  std::optional<CommandId> button_command;  // the button under the pointer
  Rect button_rect;
  bool shift = false;
  bool tick_move = false;    // sent by the timer tick rather than the mouse
  bool main_active = false;  // the main window is the active window
};

// The program-wide hover state of the three toolbars: a hint appears after
// about five ticks over a button and, once one is shown, follows the
// pointer from button to button within one tick.
class HoverHints {
 public:
  void Move(const HoverMove& move);
  // Clears the whole hover state (a click, a move over the tooltip).
  void Close();
  const std::optional<ToolTip>& Shown() const { return shown_; }

 private:
  std::optional<ToolTip> shown_;
  int pending_ = -1;  // command waiting for its hint; -1 for none
  int countdown_ = 0;
};

// The tooltip window for a text of the measured size, shifted left when it
// would reach past the screen's right edge. `anchor` is in screen pixels.
Rect ToolTipRect(Point anchor, int text_width, int text_height, int screen_width);

constexpr int kToolTipTicks = 5;

}  // namespace vix
