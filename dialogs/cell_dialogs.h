#pragma once
#include <string>

#include "dialogs/cell_params.h"
#include "dialogs/color_picker.h"
#include "dialogs/dialog_template.h"

namespace vix {

class Platform;

// The row and column dialog "tredit": horizontal alignment (radios 101-103),
// vertical alignment (104-107), no wrapping (108) and the background colour
// (ColorButton 109, white while not set), under the caption the caller
// gives ("Definice parametrů řádku 3").
DialogTemplate RowOrColumnDialog(std::string caption, ColorPicker& picker);
DialogValues RowOrColumnToValues(const CellParams& params);
CellParams RowOrColumnFromValues(const DialogValues& values);
// Runs "tredit" on a copy of `params`; OK writes it back and returns true.
bool EditRowOrColumn(Platform& platform, std::string caption, CellParams& params,
                     ColorPicker& picker);

// The cell dialog "tdedit": the controls 101-108 of "tredit", the cell text
// (109, 99 characters) and the background colour (ColorButton 110).
DialogTemplate CellDialog(ColorPicker& picker);
DialogValues CellToValues(const CellTextParams& params);
CellTextParams CellFromValues(const DialogValues& values);
bool EditCell(Platform& platform, CellTextParams& params, ColorPicker& picker);

}  // namespace vix
