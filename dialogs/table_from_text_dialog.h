#pragma once
#include "dialogs/color_picker.h"
#include "dialogs/dialog_template.h"
#include "dialogs/table_params.h"

namespace vix {

class Platform;

// Whether the document has text selected when the dialog opens.
enum class TableSource { kNoSelection, kSelection };

// The table parameters dialog "TablePar": border, cell spacing and padding
// (106-108, 0 to 50) and width in per cent (109, 1 to 100), all optional;
// "Barva" (110) with its ColorButton (142, black while not set), enabled
// only while "Barva" is on; and the four switches of the conversion of
// selected text (101-104), disabled without a selection.
DialogTemplate TableFromTextDialog(ColorPicker& picker);
// The numeric fields open empty whatever the record holds.
DialogValues TableFromTextToValues(const TableFromTextParams& params, TableSource source);
TableFromTextParams TableFromTextFromValues(const DialogValues& values);
// Runs "TablePar" on a copy of `params`; OK writes it back and returns true.
bool EditTableFromText(Platform& platform, TableFromTextParams& params, TableSource source,
                       ColorPicker& picker);

}  // namespace vix
