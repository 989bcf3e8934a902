#pragma once
#include <functional>
#include <string_view>

#include "editor/edit_field_control.h"

namespace vix {

// The program's own rules for the text fields of its dialogs, handed to
// the platform by whoever owns the settings and the keyboard state. A hook
// left empty leaves that input to the plain field.
struct DialogFieldHooks {
  // A character typed into a text field (not a numeric one), cp1250;
  // `keypad` tells whether it came from the numeric keypad. True when the
  // field changed.
  std::function<bool(EditFieldState& field, char c, bool keypad)> typed;
  // Shift+Ins: the clipboard text (cp1250) goes into the field.
  std::function<void(EditFieldState& field, std::string_view clipboard)> pasted;
  // A right click in a text field; `shift` tells whether Shift was held.
  std::function<void(bool shift)> context_menu;
};

}  // namespace vix
