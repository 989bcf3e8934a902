#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_template.h"
#include "frontends/batch/batch_script.h"

namespace vix {

class Platform;

// A queued answer to a dialog: the settings made in it, left to right,
// then the button pressed.
struct DialogAnswer {
  int line = 0;
  std::string name;
  std::vector<DialogSetting> settings;
  bool ok = false;
};

// The rows of a list, drop-down list or combo box: the values' own rows, or
// else the template's choices, in cp1250.
std::vector<std::string> ListRows(const ControlTemplate& c, const ControlValue& v);

// From a checked `dialog` directive; the words `show` and `buttons` become
// settings of their own kinds.
DialogAnswer MakeDialogAnswer(const Directive& d);

// Makes one setting as the user would, followed by the dialog's own
// reaction: a change calls `on_change`; a click on a push button, a
// ColorButton or an ImageNameButton calls `on_click`, which opens the
// colour picker or the image file dialog through `platform`; a click on a
// check box or radio button changes it like any other setting. Throws
// ScriptError (at `line`) for a control the dialog lacks, a disabled
// control, or a value the control cannot take.
void ApplySetting(const DialogTemplate& dialog, DialogValues& values, const DialogSetting& setting,
                  Platform& platform, int line);

}  // namespace vix
