#pragma once
#include "dialogs/app_settings.h"
#include "dialogs/color_picker.h"
#include "dialogs/dialog_template.h"

namespace vix {

class Platform;

// The editor colours dialog "tagscol": a ColorButton 101-106 for each of the
// six colours, in the order of TagColors, and "Standard" (3), which puts the
// first-run colours back without closing. A button click opens the colour
// picker through `picker`.
DialogTemplate TagColorsDialog(ColorPicker& picker);

// Every button starts "not set", showing the colour it is given as its
// default; reading back takes the colour each button shows.
DialogValues TagColorsToValues(const TagColors& colors);
TagColors TagColorsFromValues(const DialogValues& values);

// Runs the dialog; OK copies the six colours back and returns true, Cancel
// leaves `colors` as it was.
bool EditTagColors(Platform& platform, TagColors& colors, ColorPicker& picker);

}  // namespace vix
