/*
 * Decides what a colour button draws and runs the colour picker for it. Both start from
 * ShownColor, which is the defined colour or else the default.
 */
#include "dialogs/color_button.h"

#include "platform/platform.h"
#include "tools/color_text.h"

namespace vix {
namespace {

// Colours whose components add up to at most this are dark.
constexpr unsigned kDarkSum = 384;
constexpr Rgb kWhite = MakeRgb(255, 255, 255), kBlack = MakeRgb(0, 0, 0);

}  // namespace

Rgb ShownColor(const ControlValue& button) {
  return button.defined ? button.color : button.default_color;
}

ColorButtonFace FaceOf(const ControlValue& button) {
  const Rgb shown = ShownColor(button);
  // RGB(128, 128, 128) sums to 384 and gets white text, while RGB(129, 128, 128) sums to 385 and
  // gets black.
  const bool dark = RedOf(shown) + GreenOf(shown) + BlueOf(shown) <= kDarkSum;
  return {shown, dark ? kWhite : kBlack, button.defined ? ColorText(shown) : "-"};
}

bool PickButtonColor(ControlValue& button, Platform& platform, ColorPicker& picker) {
  const Rgb shown = ShownColor(button);
  const Rgb last_color = picker.last_color;
  const std::string color_text = picker.color_text;
  // PickColor opens on last_color, so the shown colour goes there first. The saved copies put the
  // picker back on cancel.
  picker.last_color = shown;
  if (!PickColor(platform, picker, shown)) {
    picker.last_color = last_color;
    picker.color_text = color_text;
    return false;
  }
  button.color = picker.last_color;
  button.text = picker.color_text;
  button.defined = true;
  return true;
}

}  // namespace vix
