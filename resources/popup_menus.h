#pragma once
#include <string_view>
#include <vector>

#include "platform/platform_types.h"
#include "resources/menu_item.h"

namespace vix {

// A right-click menu of the document view: its resource name and the items
// of its first submenu, which is what the menu shows.
struct PopupMenu {
  std::string_view name;
  std::vector<MenuItem> items;
  PopupPlacement placement;
};

// "editmenu": window, browser, colour, undo, clipboard and search commands.
const PopupMenu& EditMenu();
// "hotmenu": the most used tags, with the special characters as a submenu.
const PopupMenu& HotMenu();

}  // namespace vix
