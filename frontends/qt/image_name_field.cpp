/*
 * Paints the stored text centred on green, or in grey on grey when disabled. Show repaints only
 * when the text actually changes, and each mouse press hands its button to on_press when one is
 * set.
 */
#include "frontends/qt/image_name_field.h"

#include <QMouseEvent>
#include <QPainter>

namespace vix {

ImageNameField::ImageNameField(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
}

void ImageNameField::Show(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

void ImageNameField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), isEnabled() ? QColor(0, 255, 0) : QColor(192, 192, 192));
  painter.setPen(isEnabled() ? Qt::black : QColor(128, 128, 128));
  painter.drawText(rect(), Qt::AlignCenter, text_);
}

void ImageNameField::mousePressEvent(QMouseEvent* event) {
  if (on_press) on_press(event->button());
}

}  // namespace vix
