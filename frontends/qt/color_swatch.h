#pragma once
#include <QWidget>
#include <functional>

#include "platform/platform_types.h"

namespace vix {

// The colour button of a dialog: a sunken swatch of the shown colour with
// its "#rrggbb" text, or "-" while no colour is defined; the text is white
// on dark colours (R + G + B at most 384), else black. Disabled, it is an
// empty grey box. Mouse presses go to `on_press`.
class ColorSwatch : public QWidget {
 public:
  explicit ColorSwatch(QWidget* parent);

  void Show(Rgb color, bool defined);
  std::function<void(Qt::MouseButton)> on_press;

  // The text drawn on the swatch, and its colour.
  static QString TextOf(Rgb color, bool defined);
  static QColor TextColorOf(Rgb color);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Rgb color_ = 0;
  bool defined_ = false;
};

}  // namespace vix
