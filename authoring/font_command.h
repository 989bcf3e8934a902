#pragma once
#include <string>

#include "dialogs/color_picker.h"
#include "dialogs/font_dialog.h"

namespace vix {

class DocumentWindow;
class Platform;

// The attributes of the FONT tag (cp1250): the size, the colour when the
// colour box is ticked and a colour is set (a box without a colour writes
// none), the Wingdings face.
std::string FontAttributes(const FontParams& params);

// Wraps the selection in the ticked style tags (BLINK, U, I, B from the
// inside out) and a FONT tag around them, the caret at the start of the
// formatted text. All of it goes in or, when it would not fit, nothing.
bool WriteFont(DocumentWindow* doc, const FontParams& params);

// The font command: the font dialog on a fresh record, then the tags.
bool InsertFont(DocumentWindow* doc, Platform& platform, ColorPicker& picker);

}  // namespace vix
