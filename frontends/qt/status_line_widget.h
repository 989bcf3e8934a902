#pragma once
#include <QFont>
#include <QWidget>
#include <functional>
#include <string>

#include "furniture/status_panel.h"

namespace vix {

class StatusLine;

// The small sans-serif font of the furniture (status line, window bar,
// toolbar labels, tooltips).
QFont FurnitureFont(bool bold);

// The status line strip: the text in its colour, the indicator panel with
// the I/C/N letters and the caret position, and the inverted progress bar.
class StatusLineWidget : public QWidget {
  Q_OBJECT
 public:
  using Indicators = std::function<IndicatorStates()>;
  using PositionText = std::function<std::string()>;
  StatusLineWidget(const StatusLine& status, Indicators indicators, PositionText position,
                   QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawPanel(QPainter& p, const IndicatorPanel& panel);

  const StatusLine& status_;
  Indicators indicators_;
  PositionText position_;
};

}  // namespace vix
