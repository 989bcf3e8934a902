#include "frontends/qt/color_swatch.h"

#include <QMouseEvent>
#include <QPainter>

#include "frontends/qt/grey_panel.h"

namespace vix {
namespace {

const QColor kLightGrey(192, 192, 192);
const QColor kDarkGrey(128, 128, 128);
constexpr unsigned kDarkSum = 384;

}  // namespace

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void ColorSwatch::Show(Rgb color, bool defined) {
  if (color == color_ && defined == defined_) return;
  color_ = color;
  defined_ = defined;
  update();
}

QString ColorSwatch::TextOf(Rgb color, bool defined) {
  if (!defined) return "-";
  return QString::asprintf("#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
}

QColor ColorSwatch::TextColorOf(Rgb color) {
  const bool dark = RedOf(color) + GreenOf(color) + BlueOf(color) <= kDarkSum;
  return dark ? Qt::white : Qt::black;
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
  const QColor shown(RedOf(color_), GreenOf(color_), BlueOf(color_));
  painter.fillRect(box, shown);
  painter.setPen(kLightGrey);
  painter.drawRect(box.adjusted(1, 1, -2, -2));
  DrawBevel(painter, box, kDarkGrey, Qt::white);
  painter.setPen(TextColorOf(color_));
  painter.drawText(box, Qt::AlignCenter, TextOf(color_, defined_));
}

void ColorSwatch::mousePressEvent(QMouseEvent* event) {
  if (on_press) on_press(event->button());
}

}  // namespace vix
