#pragma once
#include <QObject>

namespace vix {

// Installed on the application while a long operation lets Qt handle its
// pending events: the windows repaint, but no input reaches them (no
// command may start in the middle of another, nor a window close), and a
// key press is noted for the operation to see.
class WorkInputFilter : public QObject {
 public:
  bool KeyPressed() const { return key_pressed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool key_pressed_ = false;
};

}  // namespace vix
