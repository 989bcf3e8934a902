#pragma once
#include "resources/popup_menus.h"

namespace vix {

// "STYLES": the logical and physical text styles, opened by the style
// button of the left toolbar.
const PopupMenu& StylesMenu();
// "FORMS": the form tags, opened by the form button of the right toolbar.
const PopupMenu& FormsMenu();

}  // namespace vix
