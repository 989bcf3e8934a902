#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/app_settings.h"

namespace vix {

// The text of a single-line dialog field (cp1250) with its selection.
struct EditFieldState {
  std::string text;
  std::size_t sel_start = 0, sel_end = 0;
  std::size_t capacity = 255;  // characters the field accepts
};

// The keyboard translation of typed characters; nothing swallows the
// character (a dead key). Fields that check a number range pass none and
// get the character untranslated.
using TypedCharTranslator = std::function<std::optional<char>(char)>;

// A character typed into a dialog field: translated, put in place of the
// selection when it fits the capacity, then the field wraps at 60 columns
// when the wrap option is on. True when the text changed.
bool EditFieldTyped(EditFieldState& field, char c, const TypedCharTranslator& translate,
                    const AppSettings& settings);

// Shift+Ins in a dialog field: the clipboard text replaces the selection
// (cut to the capacity), then the field wraps as after typing.
void EditFieldPasted(EditFieldState& field, std::string_view clipboard,
                     const AppSettings& settings);

}  // namespace vix
