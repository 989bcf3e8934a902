/*
 * Opens the platform's colour dialog from the shared picker state and, on confirmation, stores the
 * chosen colour and its colour text there.
 */
#include "dialogs/color_picker.h"

#include "platform/platform.h"
#include "tools/color_text.h"

namespace vix {

bool PickColor(Platform& platform, ColorPicker& picker, Rgb offered) {
  picker.custom_colors[0] = offered;
  const auto chosen = platform.ChooseColor(picker.last_color, picker.custom_colors);
  if (!chosen) return false;
  picker.last_color = *chosen;
  picker.color_text = ColorText(*chosen);
  return true;
}

}  // namespace vix
