#pragma once
#include "dialogs/color_picker.h"
#include "dialogs/dialog_template.h"
#include "dialogs/image_name_button.h"
#include "dialogs/structure_params.h"

namespace vix {

class Platform;

// The document structure dialog "StructDial": the title (106), the base
// font size (107, required, 1 to 8), a ColorButton for each page colour
// (101-105, in record order, each with its own default colour), the
// background picture (ImageNameButton 108, chosen through `choose_picture`)
// and "Standard" (3), which resets every value without closing. Colour
// buttons open the picker through `picker`.
DialogTemplate StructureDialog(const ImageUrlChooser& choose_picture, ColorPicker& picker);

// A colour button is set when its colour text is; reading back gives an
// unset button its default colour and an empty text, a set one the colour
// text of its colour.
DialogValues StructureToValues(const StructureParams& params);
StructureParams StructureFromValues(const DialogValues& values);

// Runs the dialog on a copy of `params`; OK writes it back and returns
// true, Cancel leaves `params` as it was.
bool EditStructure(Platform& platform, StructureParams& params,
                   const ImageUrlChooser& choose_picture, ColorPicker& picker);

}  // namespace vix
