#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/platform_types.h"
#include "resources/menu_item.h"

class QMenu;
class QRect;
class QWidget;

namespace vix {

// Adds the items to `menu`: submenus, separators, grey and checked items.
// Each command's action carries its CommandId as data().
void FillMenu(QMenu& menu, const std::vector<MenuItem>& items);

// Shows the items as a popup menu where `placement` says; the command
// chosen, or nothing when the menu was dismissed. `frame` is the main
// window's rectangle on the screen, for the placements measured from it.
// `hovered` hears of each command item the user highlights.
std::optional<CommandId> RunPopupMenu(QWidget* parent, const std::vector<MenuItem>& items,
                                      const PopupPlacement& placement, const QRect& frame,
                                      const std::function<void(CommandId)>& hovered = {});

}  // namespace vix
