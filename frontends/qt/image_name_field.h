#pragma once
#include <QWidget>
#include <functional>

namespace vix {

// The picture-name field of a dialog: a green box showing the name, or
// "..." and its last 20 characters when it is longer, or "-" when no
// picture is set. Mouse presses go to `on_press`.
class ImageNameField : public QWidget {
 public:
  explicit ImageNameField(QWidget* parent);

  void Show(const QString& name);
  std::function<void(Qt::MouseButton)> on_press;

  // The text drawn in the box.
  static QString TextOf(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString name_;
};

}  // namespace vix
