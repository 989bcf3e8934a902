#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/command_id.h"
#include "resources/menu_item.h"

namespace vix {

class Platform;
class StatusLine;
class StatusLineState;

// The status-line hint for an opened popup, chosen by its first item's
// command (0 when the first item is itself a popup or a line). `beep` is
// set for a popup the program has no hint for.
struct PopupHint {
  std::string text;
  bool beep = false;
};
PopupHint PopupHintFor(CommandId first_item, std::size_t item_count);
PopupHint PopupHintFor(const std::vector<MenuItem>& items);

// The hint for a highlighted command item: the recent files, the user tags,
// or the command's string.
std::string ItemHint(CommandId id);

// The main window's menu state while the user browses its menus: what is
// highlighted goes to the status line as a hint.
class MenuHints {
 public:
  // `status_state` is the main window's: a closed menu releases its hold.
  MenuHints(StatusLine& status, Platform& platform, StatusLineState& status_state);

  void PopupSelected(CommandId first_item, std::size_t item_count);
  void PopupSelected(const std::vector<MenuItem>& items);
  void ItemSelected(CommandId id);
  // The menu closed: the flags and the hold are cleared, nothing is shown.
  void MenuClosed();
  // Layout and the end of a toolbar press clear the menu-open flag.
  void ClearMenuOpen() { menu_open_ = false; }

  // Set while a menu is open; the tick then leaves the status line alone
  // while the mouse is captured.
  bool MenuOpen() const { return menu_open_; }
  // Set while a menu is tracked; the tick then sends no hover moves to the
  // toolbars.
  bool Tracking() const { return tracking_; }

 private:
  void ShowPopup(const PopupHint& hint);
  void Show(const std::string& text);

  StatusLine& status_;
  Platform& platform_;
  StatusLineState& status_state_;
  bool menu_open_ = false;
  bool tracking_ = false;
};

}  // namespace vix
