#pragma once
#include "dialogs/app_settings.h"
#include "dialogs/color_picker.h"
#include "dialogs/dialog_template.h"

namespace vix {

class Platform;

// What the options dialog's buttons change at once, whatever ends the
// dialog: the browser path ("Prohlížeč", 3) and the editor colours ("->", 4).
struct OptionsTargets {
  AppSettings& settings;
  TagColors& tag_colors;
  ColorPicker& color_picker;
};

// The options dialog "options": check boxes 101-104 for the four switches
// of AppSettings, and the two buttons above; the dialog stays open after them.
DialogTemplate OptionsDialog(const OptionsTargets& targets);

// The four switches only; the browser path is no part of the record.
DialogValues OptionsToValues(const AppSettings& settings);
void OptionsFromValues(const DialogValues& values, AppSettings& settings);

// Runs the dialog on a copy of the four switches; OK copies them back and
// returns true.
bool EditOptions(Platform& platform, const OptionsTargets& targets);

}  // namespace vix
