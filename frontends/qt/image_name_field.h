#pragma once
#include <QWidget>
#include <functional>

namespace vix {

// The picture-name field of a dialog: a green box showing the text the
// core gives for its name (ImageNameShown). Mouse presses go to `on_press`.
class ImageNameField : public QWidget {
 public:
  explicit ImageNameField(QWidget* parent);

  void Show(const QString& text);
  std::function<void(Qt::MouseButton)> on_press;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString text_;
};

}  // namespace vix
