#pragma once
#include <QWidget>
#include <functional>

#include "dialogs/color_button.h"

namespace vix {

// The colour button of a dialog: a sunken swatch drawn as its face says
// (FaceOf), or an empty grey box while disabled. Mouse presses go to
// `on_press`.
class ColorSwatch : public QWidget {
 public:
  explicit ColorSwatch(QWidget* parent);

  void Show(const ColorButtonFace& face);
  const ColorButtonFace& Face() const { return face_; }
  std::function<void(Qt::MouseButton)> on_press;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ColorButtonFace face_;
};

}  // namespace vix
