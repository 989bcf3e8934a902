#pragma once
#include <QWidget>

namespace vix {

// A framed panel of a dialog: light grey with a one-pixel bevel, raised
// (white top and left, dark grey bottom and right) or sunken (the reverse).
class GreyPanel : public QWidget {
 public:
  enum class Bevel { Raised, Sunken };
  GreyPanel(Bevel bevel, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel bevel_;
};

// Draws a one-pixel bevel around `rect`: `top_left` colours the top and
// left edges, `bottom_right` the others.
void DrawBevel(class QPainter& painter, const QRect& rect, const QColor& top_left,
               const QColor& bottom_right);

}  // namespace vix
