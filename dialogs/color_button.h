#pragma once
#include <string>

#include "dialogs/color_picker.h"
#include "dialogs/dialog_template.h"

namespace vix {

class Platform;

// The colour a ColorButton shows: its own once defined, else its default.
Rgb ShownColor(const ControlValue& button);

// What an enabled ColorButton draws: a swatch of the shown colour with the
// colour text on it, or "-" while no colour is defined; the text is white on
// dark colours (R + G + B at most 384), else black.
struct ColorButtonFace {
  Rgb fill = 0;
  Rgb text_color = 0;
  std::string text;
};
ColorButtonFace FaceOf(const ControlValue& button);

// A left click on a ColorButton: the picker opens on the shown colour, which
// also takes the first custom slot; a confirmed colour defines the button
// and becomes its colour text. False when the picker was cancelled, which
// leaves the button as it was and gives the picker back its last colour and
// text.
bool PickButtonColor(ControlValue& button, Platform& platform, ColorPicker& picker);

}  // namespace vix
