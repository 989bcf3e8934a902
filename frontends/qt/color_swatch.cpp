/*
 * Paints the dialog colour button from its stored face and passes mouse presses to the owner's
 * callback. Show stores a new face and repaints only when the fill, text or text colour changed.
 */
#include "frontends/qt/color_swatch.h"

#include <QMouseEvent>
#include <QPainter>

#include "frontends/qt/grey_panel.h"

namespace vix {
namespace {

const QColor kLightGrey(192, 192, 192);
const QColor kDarkGrey(128, 128, 128);

QColor ToQColor(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void ColorSwatch::Show(const ColorButtonFace& face) {
  if (face.fill == face_.fill && face.text == face_.text && face.text_color == face_.text_color)
    return;
  face_ = face;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect box = rect();
  if (!isEnabled()) {
    painter.fillRect(box, kLightGrey);
    painter.setPen(kDarkGrey);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    return;
  }
  painter.fillRect(box, ToQColor(face_.fill));
  painter.setPen(kLightGrey);
  // A light grey frame one pixel in from each edge; the far sides move in by 2 because drawRect
  // with a one-pixel pen covers one pixel beyond the rectangle's width.
  painter.drawRect(box.adjusted(1, 1, -2, -2));
  DrawBevel(painter, box, kDarkGrey, Qt::white);
  painter.setPen(ToQColor(face_.text_color));
  painter.drawText(box, Qt::AlignCenter, QString::fromStdString(face_.text));
}

void ColorSwatch::mousePressEvent(QMouseEvent* event) {
  // Presses are ignored while no callback is set.
  if (on_press) on_press(event->button());
}

}  // namespace vix
