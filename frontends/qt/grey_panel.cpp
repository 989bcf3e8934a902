/*
 * Paints a dialog panel as a grey fill with a one-pixel edge whose light and dark colours swap
 * between raised and sunken; the panel ignores the mouse, so presses reach whatever lies under it.
 */
#include "frontends/qt/grey_panel.h"

#include <QPainter>

namespace vix {

GreyPanel::GreyPanel(Bevel bevel, QWidget* parent) : QWidget(parent), bevel_(bevel) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DrawBevel(QPainter& painter, const QRect& rect, const QColor& top_left,
               const QColor& bottom_right) {
  painter.setPen(top_left);
  painter.drawLine(rect.topLeft(), rect.topRight());
  painter.drawLine(rect.topLeft(), rect.bottomLeft());
  // The bottom-right colour is drawn last, so it takes the top-right and bottom-left corner
  // pixels.
  painter.setPen(bottom_right);
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.drawLine(rect.topRight(), rect.bottomRight());
}

void GreyPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(192, 192, 192));
  const QColor light(255, 255, 255), dark(128, 128, 128);
  if (bevel_ == Bevel::Raised)
    DrawBevel(painter, rect(), light, dark);
  else
    DrawBevel(painter, rect(), dark, light);
}

}  // namespace vix
