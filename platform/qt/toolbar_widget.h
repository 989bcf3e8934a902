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
  virtual void ToolbarCommand(CommandId id) = 0;
  // A button press ended (menu-open flag and status hold are cleared).
  virtual void ToolbarPressEnded() = 0;
  // The browser path decides the preview button's picture.
  virtual std::string BrowserPath() = 0;
};

// One docked toolbar: paints the buttons of its Toolbar model and feeds it
// the mouse. The button faces show their labels, drawn as text so they stay
// crisp at any device pixel ratio.
class ToolbarWidget : public QWidget {
  Q_OBJECT
 public:
  ToolbarWidget(const ToolBarData& data, DockSide side, int number, HoverHints& hover,
                ToolbarHost& host, QWidget* parent = nullptr);

  Toolbar& model() { return toolbar_; }
  // The command's state changed; repaints the button when it shows it.
  void EnableCommand(CommandId id, bool on);
  // The timer's hover move while the pointer rests over the toolbar.
  void TickMove();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Act(const ToolbarAction& action);
  void Move(QPoint p, bool tick_move);

  Toolbar toolbar_;
  ToolbarHost& host_;
};

// Shows, moves or hides the tooltip window `tip` for what the hover state
// shows; `owners` are the three toolbars, numbered 1 to 3.
void UpdateToolTip(QLabel& tip, const std::optional<ToolTip>& shown, ToolbarWidget* const owners[3]);

}  // namespace vix
