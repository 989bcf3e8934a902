/*
 * Turns MenuItem trees into Qt menus and shows them as popups; the chosen action is mapped back to
 * its command through the number stored in its data.
 */
#include "platform/qt/popup_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace vix {

void FillMenu(QMenu& menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    const QString text = QString::fromStdString(item.text);
    // The separator flag is checked first, so a separator ignores any text or children; an item
    // with children becomes a submenu, filled recursively.
    if (item.flags & kMenuSeparator) {
      menu.addSeparator();
    } else if (!item.children.empty()) {
      QMenu* sub = menu.addMenu(text);
      sub->setEnabled(!(item.flags & kMenuGrey));
      FillMenu(*sub, item.children);
    } else {
      QAction* action = menu.addAction(text);
      action->setData(item.command);
      action->setEnabled(!(item.flags & kMenuGrey));
      action->setCheckable(item.flags & kMenuChecked);
      action->setChecked(item.flags & kMenuChecked);
    }
  }
}

std::optional<CommandId> RunPopupMenu(QWidget* parent, const std::vector<MenuItem>& items) {
  QMenu menu(parent);
  FillMenu(menu, items);
  const QAction* chosen = menu.exec(QCursor::pos());
  // A dismissed menu, or an action that carries no data, gives nothing.
  if (!chosen || !chosen->data().isValid()) return std::nullopt;
  return static_cast<CommandId>(chosen->data().toUInt());
}

}  // namespace vix
