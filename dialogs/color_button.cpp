#include "dialogs/color_button.h"

#include <cstdio>

#include "platform/platform.h"

namespace vix {

Rgb ShownColor(const ControlValue& button) {
  return button.defined ? button.color : button.default_color;
}

std::string ColorText(Rgb color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}

bool PickButtonColor(ControlValue& button, Platform& platform, CustomColors& custom_colors) {
  const Rgb shown = ShownColor(button);
  custom_colors[0] = shown;
  const auto picked = platform.ChooseColor(shown, custom_colors);
  if (!picked) return false;
  button.color = *picked;
  button.defined = true;
  return true;
}

}  // namespace vix
