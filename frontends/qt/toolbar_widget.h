#pragma once
#include <QWidget>
#include <optional>
#include <string>

#include "furniture/toolbar.h"

class QLabel;

namespace vix {

// What a toolbar asks of the frame.
class ToolbarHost {
 public:
  virtual ~ToolbarHost() = default;
  // What a mouse event on the toolbar asks of the main window.
  virtual void ToolbarActed(const ToolbarAction& action) = 0;
  // The browser path decides the preview button's picture.
  virtual std::string BrowserPath() = 0;
};

// One docked toolbar: paints the buttons of the main window's Toolbar model
// and feeds it the mouse. The button faces show their labels, drawn as text
// so they stay crisp at any device pixel ratio.
class ToolbarWidget : public QWidget {
  Q_OBJECT
 public:
  ToolbarWidget(Toolbar& toolbar, ToolbarHost& host, QWidget* parent = nullptr);

  const Toolbar& model() const { return toolbar_; }
  // The timer's hover move while the pointer rests over the toolbar.
  void TickMove();
  // A command's state changed: its buttons, if any, are drawn again.
  void CommandChanged(CommandId id);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Act(const ToolbarAction& action);
  void Move(QPoint p, bool tick_move);

  Toolbar& toolbar_;
  ToolbarHost& host_;
};

// Shows, moves or hides the tooltip window `tip` for what the hover state
// shows; `owners` are the three toolbars, numbered 1 to 3.
void UpdateToolTip(QLabel& tip, const std::optional<ToolTip>& shown,
                   ToolbarWidget* const owners[3]);

}  // namespace vix
