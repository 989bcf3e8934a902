/*
 * Holds input back from the windows while a long operation lets Qt process events, and notes any
 * key press for that operation.
 */
#include "frontends/qt/work_input_filter.h"

#include <QEvent>

namespace vix {
namespace {

// The events held back from the windows while the program works.
constexpr QEvent::Type kHeldBack[] = {
    QEvent::KeyPress,
    QEvent::KeyRelease,
    QEvent::ShortcutOverride,
    QEvent::Shortcut,
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::Wheel,
    QEvent::ContextMenu,
    QEvent::Close,
};

}  // namespace

bool WorkInputFilter::eventFilter(QObject* watched, QEvent* event) {
  // Noted before the loop, since a key press is one of the held-back events and is swallowed
  // there.
  if (event->type() == QEvent::KeyPress) key_pressed_ = true;
  for (QEvent::Type type : kHeldBack) {
    if (event->type() != type) continue;
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vix
