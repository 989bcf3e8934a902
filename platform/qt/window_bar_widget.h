#pragma once
#include <QWidget>
#include <functional>
#include <vector>

#include "furniture/window_bar.h"

namespace vix {

// The strip of document buttons below the status line. The frame hands it
// the open documents each tick; it repaints only when the bar changed.
class WindowBarWidget : public QWidget {
  Q_OBJECT
 public:
  explicit WindowBarWidget(std::function<void(int slot)> activate, QWidget* parent = nullptr);

  void Refresh(const std::vector<WindowBarEntry>& documents, int active_slot);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  WindowBar bar_;
  std::function<void(int)> activate_;
};

}  // namespace vix
