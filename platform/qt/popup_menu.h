#pragma once
#include <optional>
#include <vector>

#include "resources/menu_item.h"

class QMenu;
class QWidget;

namespace vix {

// Adds the items to `menu`: submenus, separators, grey and checked items.
// Each command's action carries its CommandId as data().
void FillMenu(QMenu& menu, const std::vector<MenuItem>& items);

// Shows the items as a popup menu at the mouse cursor; the command chosen,
// or nothing when the menu was dismissed.
std::optional<CommandId> RunPopupMenu(QWidget* parent, const std::vector<MenuItem>& items);

}  // namespace vix
