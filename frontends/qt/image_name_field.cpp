#include "frontends/qt/image_name_field.h"

#include <QMouseEvent>
#include <QPainter>

namespace vix {
namespace {

constexpr int kShownTail = 20;

}  // namespace

ImageNameField::ImageNameField(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
}

void ImageNameField::Show(const QString& name) {
  if (name == name_) return;
  name_ = name;
  update();
}

QString ImageNameField::TextOf(const QString& name) {
  if (name.isEmpty()) return "-";
  return name.size() > kShownTail ? "..." + name.right(kShownTail) : name;
}

void ImageNameField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), isEnabled() ? QColor(0, 255, 0) : QColor(192, 192, 192));
  painter.setPen(isEnabled() ? Qt::black : QColor(128, 128, 128));
  painter.drawText(rect(), Qt::AlignCenter, TextOf(name_));
}

void ImageNameField::mousePressEvent(QMouseEvent* event) {
  if (on_press) on_press(event->button());
}

}  // namespace vix
