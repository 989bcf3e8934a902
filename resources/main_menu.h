#pragma once
#include <vector>

#include "resources/menu_item.h"

namespace vix {

// The main menu "CommandsFile": the eight top-level menus in order, each an
// item whose children are its contents. A text may carry the key shown at
// the right after a tab ("U&ložit\tCtrl+S").
const std::vector<MenuItem>& MainMenu();

// The front end adds the open documents at the end of the "&Okno" menu.
constexpr int kWindowMenuPosition = 4;
// The recent files go into "&Soubor" from this position on, after "&Konec".
constexpr int kRecentFilesPosition = 12;

}  // namespace vix
