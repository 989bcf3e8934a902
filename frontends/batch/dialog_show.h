#pragma once
#include <string>
#include <vector>

#include "dialogs/dialog_template.h"

namespace vix {

// What `show` prints of a running dialog: one line per control of the value
// record, in the record's order — `field ID "TEXT"` (text and numeric
// fields, combo boxes' edit text, the chosen row of a list or drop-down
// list, an ImageNameButton's name), `field ID on|off` (check boxes, radio
// buttons), `field ID #rrggbb|none` (ColorButton) — each with " grey" when
// the control is disabled; after a list's or combo box's line one `item ID
// "TEXT"` line per row.
std::vector<std::string> ControlLines(const DialogTemplate& dialog, const DialogValues& values);

// What `buttons` prints: `button ID "TEXT"` per push button in template
// order, with " grey" when it is disabled.
std::vector<std::string> ButtonLines(const DialogTemplate& dialog, const DialogValues& values);

}  // namespace vix
