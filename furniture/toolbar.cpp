/*
 * Lays out a toolbar's buttons from its resource data and tracks the press of one button with the
 * mouse captured. A press sinks the hit button, and moves keep it in step with the pointer or pass
 * the press to another button. The release posts a command only on an enabled button under the
 * pointer. Moves without a press drive the shared HoverHints.
 */
#include "furniture/toolbar.h"

#include <algorithm>
#include <cctype>

#include "platform/command_ids.h"

namespace vix {

Toolbar::Toolbar(const ToolBarData& data, DockSide side, int number, HoverHints& hover)
    : side_(side), number_(number), hover_(hover) {
  Point at{2, 2};
  for (const ToolBarItem& item : data.items) {
    // A gap's value is its extent in both directions. A button's extent is its bitmap plus a
    // 2-pixel frame.
    int item_width = item.value;
    int item_height = item.value;
    if (!item.IsGap()) {
      item_width = data.bitmap_width + 2;
      item_height = data.bitmap_height + 2;
      // The rect is offset one pixel from the running position: with 16 x 15 bitmaps, the first
      // button spans x 3 to 21 and y 3 to 20.
      buttons_.push_back({item.value, item.bitmap, item.label,
                          Rect{at.x + 1, at.y + 1, at.x + item_width + 1, at.y + item_height + 1}});
    }
    if (side == DockSide::kTop) {
      at.x += item_width;
      height_ = std::max(height_, item_height);
    } else {
      at.y += item_height;
      width_ = std::max(width_, item_width);
    }
  }
  width_ += 8;
  height_ += 8;
}

bool Toolbar::EnableCommand(CommandId id, bool on) {
  auto it = std::find_if(buttons_.begin(), buttons_.end(),
                         [id](const ToolButton& b) { return b.command == id; });
  if (it == buttons_.end() || it->enabled == on) return false;
  it->enabled = on;
  return true;
}

std::optional<std::size_t> Toolbar::HitTest(Point p) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].rect.Contains(p)) return i;
  return std::nullopt;
}

ToolbarAction Toolbar::Press(std::size_t index, Point p) {
  captured_ = index;
  buttons_[index].pressed = buttons_[index].rect.Contains(p);
  return {};
}

ToolbarAction Toolbar::ButtonDown(Point p) {
  if (captured_) return {};
  if (auto hit = HitTest(p)) return Press(*hit, p);
  return {};
}

ToolbarAction Toolbar::ButtonUp(MouseButton button, Point p, bool shift) {
  if (!captured_) return {};
  const CommandId command = buttons_[*captured_].command;
  // The release decides the command: a right-button release or Shift gives the mapped command,
  // even when the press was made with the left button.
  const bool extended = button == MouseButton::kRight || shift;
  ToolbarAction action = EndPress(extended ? ShiftCommandMap(command) : command, p);
  if (hover_.Shown()) hover_.Close();
  return action;
}

ToolbarAction Toolbar::EndPress(std::optional<CommandId> command, Point p) {
  ToolButton& pressed = buttons_[*captured_];
  pressed.pressed = false;
  captured_.reset();
  ToolbarAction action;
  action.press_ended = true;
  // A release off the button, or on a disabled one, ends the press without posting.
  if (command && pressed.enabled && pressed.rect.Contains(p)) action.post = command;
  return action;
}

ToolbarAction Toolbar::MouseMove(Point p, bool shift, bool tick_move, bool main_active) {
  const std::optional<std::size_t> hit = HitTest(p);
  if (!captured_) {
    HoverMove move{number_, std::nullopt, {}, shift, tick_move, main_active};
    if (hit) {
      move.button_command = buttons_[*hit].command;
      move.button_rect = buttons_[*hit].rect;
    }
    hover_.Move(move);
    return {};
  }
  // Off every button, or on the captured one, the button only sinks or pops up with the pointer.
  if (!hit || *hit == *captured_) {
    buttons_[*captured_].pressed = buttons_[*captured_].rect.Contains(p);
    return {};
  }
  // Dragged onto another button: the first one lets go unposted and the
  // other one is pressed as by a button down here.
  ToolbarAction action = EndPress(std::nullopt, p);
  Press(*hit, p);
  return action;
}

std::uint16_t ButtonBitmap(const ToolButton& button, std::string_view browser_path) {
  // Only the save-and-browse button with a browser path set is swapped. The file part after the
  // last slash or backslash is compared without case.
  if (button.command != cmd::kSaveAndBrowse || browser_path.empty()) return button.bitmap;
  const std::size_t cut = browser_path.find_last_of("/\\");
  std::string name(browser_path.substr(cut == std::string_view::npos ? 0 : cut + 1));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name == "netscape.exe" ? button.bitmap : kBitmapPreviewOther;
}

std::optional<Rect> MarkRect(const Toolbar& toolbar, int docked_height) {
  constexpr int kTallEnough = 350;
  // Only toolbar 3 taller than 350 shows the mark. At a height of 400 it spans y 363 to 397.
  if (toolbar.number() != 3 || docked_height <= kTallEnough) return std::nullopt;
  return Rect{3, docked_height - 37, 3 + 44, docked_height - 37 + 34};
}

}  // namespace vix
