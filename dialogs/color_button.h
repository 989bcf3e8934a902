#pragma once
#include <string>

#include "dialogs/custom_colors.h"
#include "dialogs/dialog_template.h"

namespace vix {

class Platform;

// The colour a ColorButton shows: its own once defined, else its default.
Rgb ShownColor(const ControlValue& button);

// The colour text of a picked colour: "#" and six lower-case hexadecimal
// digits, red first ("#c0c0c0").
std::string ColorText(Rgb color);

// A left click on a ColorButton: the picker opens on the shown colour, which
// also takes the first custom slot; a confirmed colour defines the button.
// False when the picker was cancelled, which leaves the button as it was.
bool PickButtonColor(ControlValue& button, Platform& platform, CustomColors& custom_colors);

}  // namespace vix
