#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "furniture/docking.h"
#include "furniture/geometry.h"
#include "furniture/tool_tip.h"
#include "platform/command_id.h"
#include "resources/toolbar_data.h"

namespace vix {

// A button as the front end draws it: a framed light-grey face, raised or
// sunken, with the picture of `bitmap` (its label) at offset 1 raised or 2
// sunken, greyed when disabled.
struct ToolButton {
  CommandId command = 0;
  std::uint16_t bitmap = 0;
  std::string_view label;
  Rect rect;
  bool pressed = false;
  bool enabled = true;
};

// What a mouse event asks of the main window.
struct ToolbarAction {
  std::optional<CommandId> post;  // post this command to the main window
  // A press ended: clear the menu-open flag and StatusHold, give up the
  // mouse capture.
  bool press_ended = false;
};

enum class MouseButton { kLeft, kRight };

// One toolbar of the main window: its buttons laid out from a "ToolBarData"
// resource, their enabled and pressed states, and the press of a button
// with the mouse captured. Coordinates are the toolbar's client pixels.
class Toolbar {
 public:
  Toolbar(const ToolBarData& data, DockSide side, int number, HoverHints& hover);

  DockSide side() const { return side_; }
  int number() const { return number_; }
  // The size the items need: the width of a side toolbar, the height of a
  // top one (the other extent comes from docking).
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<ToolButton>& Buttons() const { return buttons_; }

  // The first button bound to `id` follows the command's state; true when
  // it changed and needs repainting.
  bool EnableCommand(CommandId id, bool on);

  // Left or right button down; the command is chosen at release, where the
  // button and the Shift state then count.
  ToolbarAction ButtonDown(Point p);
  ToolbarAction ButtonUp(MouseButton button, Point p, bool shift);
  // A move, from the mouse or the timer tick. Without a pressed button it
  // drives the hover hints; `main_active` says the main window is active.
  ToolbarAction MouseMove(Point p, bool shift, bool tick_move, bool main_active);
  bool Captured() const { return captured_.has_value(); }

 private:
  std::optional<std::size_t> HitTest(Point p) const;
  ToolbarAction Press(std::size_t index, Point p);
  ToolbarAction EndPress(std::optional<CommandId> command, Point p);

  DockSide side_;
  int number_;
  HoverHints& hover_;
  std::vector<ToolButton> buttons_;
  int width_ = 5;
  int height_ = 5;
  std::optional<std::size_t> captured_;
};

// The picture of a button at paint time: the preview button shows the
// other browser's picture when a browser path is set whose file part is not
// the Netscape program.
std::uint16_t ButtonBitmap(const ToolButton& button, std::string_view browser_path);

// Where the right toolbar draws the program mark (44 x 34), when it is tall
// enough for it.
std::optional<Rect> MarkRect(const Toolbar& toolbar, int docked_height);

}  // namespace vix
