#pragma once
#include "dialogs/cell_params.h"
#include "dialogs/color_picker.h"
#include "dialogs/table_params.h"

namespace vix {

class DocumentWindow;
class Platform;

// The values the table generator keeps for the whole run, so that each of
// its dialogs opens with what was confirmed last.
struct GeneratedTableRecords {
  TableSetup setup;
  CellParams row;
  CellTextParams cell;
};

// 578: asks for the table's size and kind, then writes the TABLE element
// with one line per row at the caret, asking for every row's attributes
// and every cell's attributes and text when the set-up says so. A beep
// marks each row after which another follows. The caret ends after the
// last cell.
//
// Without the questions the table goes in as one insertion, refused as a
// whole with a beep when it does not fit. With them, what is written shows
// in the document before each question; a Cancel, or a part that no longer
// fits (a beep), ends the table where it stands.
void GenerateTable(DocumentWindow* doc, Platform& platform, GeneratedTableRecords& records,
                   ColorPicker& picker);

}  // namespace vix
