#pragma once
#include <string>

#include "dialogs/color_picker.h"
#include "dialogs/dialog_template.h"
#include "platform/platform_types.h"

namespace vix {

class Platform;

// Values of the font dialog. The caller starts each use with a fresh record
// (no size, nothing ticked, no colour).
struct FontParams {
  // The size attribute's value: "+1".."+7", "-1".."-7", "1".."7"; "" for
  // "Bez definice".
  std::string size;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool blink = false;
  bool color_wanted = false;
  bool wingdings = false;
  Rgb color = 0;           // black until a colour is picked
  std::string color_text;  // "#rrggbb" once picked; "" while not set
};

// The font dialog "fontdial": the size (radio buttons 100 "Bez definice",
// 101-107 "+1".."+7", 111-117 "-1".."-7", 121-127 "1".."7"), bold, italic,
// underline and blink (131-134), "Písmo" for Wingdings (135), the colour box
// (141) and its ColorButton (142, default black), which is enabled only
// while the box is ticked. OK is enabled unless "Bez definice" is on while
// neither the colour box nor "Písmo" is: styles alone make no FONT tag.
DialogTemplate FontDialog(ColorPicker& picker);

// The rule above, applied to `values`; the dialog applies it after every
// change, and FontToValues once for the opening state.
void UpdateFontStates(DialogValues& values);

DialogValues FontToValues(const FontParams& params);
FontParams FontFromValues(const DialogValues& values);

// Runs the dialog on a copy of `params`; OK writes it back and returns true.
bool EditFont(Platform& platform, FontParams& params, ColorPicker& picker);

}  // namespace vix
