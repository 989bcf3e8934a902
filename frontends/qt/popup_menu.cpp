/*
 * Turns the program's menu item trees into Qt menus and runs them as popups. FillMenu recurses
 * into children, so one call builds a whole tree. RunPopupMenu builds a local menu with it, places
 * it through PopupPosition, and reads the chosen action's data back as a CommandId. Only command
 * actions carry data, so separators and submenus never come back as a choice.
 */
#include "frontends/qt/popup_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace vix {

void FillMenu(QMenu& menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    const QString text = QString::fromStdString(item.text);
    // A separator flag wins over text and children; the item's text is then unused.
    if (item.flags & kMenuSeparator) {
      menu.addSeparator();
    } else if (!item.children.empty()) {
      QMenu* sub = menu.addMenu(text);
      // A grey submenu is disabled as a whole, but its children are still built.
      sub->setEnabled(!(item.flags & kMenuGrey));
      FillMenu(*sub, item.children);
    } else {
      QAction* action = menu.addAction(text);
      action->setData(item.command);
      action->setEnabled(!(item.flags & kMenuGrey));
      // Only checked items are made checkable, so an unchecked item shows no empty check box.
      action->setCheckable(item.flags & kMenuChecked);
      action->setChecked(item.flags & kMenuChecked);
    }
  }
}

namespace {

// CursorCentred centres the menu's hinted width on the cursor: with the cursor at x 500, width 120
// and dx 0, the left edge is 440. The frame anchors need a valid frame; an invalid one falls back
// to the bare cursor, as Cursor does.
QPoint PopupPosition(const QMenu& menu, const PopupPlacement& placement, const QRect& frame) {
  using Anchor = PopupPlacement::Anchor;
  const QPoint cursor = QCursor::pos();
  const int width = menu.sizeHint().width();
  switch (placement.anchor) {
    case Anchor::CursorCentred:
      return {cursor.x() + placement.dx - width / 2, cursor.y() + placement.dy};
    case Anchor::FrameTopLeft:
      if (frame.isValid()) return {frame.left() + placement.dx, frame.top() + placement.dy};
      break;
    case Anchor::FrameTopRight:
      if (frame.isValid())
        return {frame.right() - placement.dx - width, frame.top() + placement.dy};
      break;
    case Anchor::Cursor:
      break;
  }
  return cursor;
}

}  // namespace

std::optional<CommandId> RunPopupMenu(QWidget* parent, const std::vector<MenuItem>& items,
                                      const PopupPlacement& placement, const QRect& frame,
                                      const std::function<void(CommandId)>& hovered) {
  QMenu menu(parent);
  FillMenu(menu, items);
  if (hovered)
    QObject::connect(&menu, &QMenu::hovered, [&hovered](QAction* action) {
      if (action->data().isValid()) hovered(static_cast<CommandId>(action->data().toUInt()));
    });
  const QAction* chosen = menu.exec(PopupPosition(menu, placement, frame));
  // A dismissed menu gives a null action, and an action without data also counts as no choice.
  if (!chosen || !chosen->data().isValid()) return std::nullopt;
  return static_cast<CommandId>(chosen->data().toUInt());
}

}  // namespace vix
