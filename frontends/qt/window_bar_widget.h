#pragma once
#include <QWidget>
#include <functional>
#include <string_view>

#include "furniture/window_bar.h"

namespace vix {

// A caption's width in the furniture font, for the window bar's model.
int FurnitureCaptionWidth(std::string_view text, bool bold);

// The strip of document buttons: draws the main window's WindowBar and
// turns a click on a button into the activation of its document.
class WindowBarWidget : public QWidget {
  Q_OBJECT
 public:
  WindowBarWidget(const WindowBar& bar, std::function<void(int slot)> activate,
                  QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const WindowBar& bar_;
  std::function<void(int)> activate_;
};

}  // namespace vix
