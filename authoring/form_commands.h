#pragma once
#include <span>
#include <string>

#include "authoring/hub_command.h"
#include "dialogs/form_input_dialog.h"

namespace vix {

// The form fields built from values: the text input from the form input
// dialog (652) and the selection list from the selected lines (658).
std::span<const HubCommand> FormCommands();

// The INPUT tag of a text input (cp1250): the name, then the size, maximum
// length, preset value and the help shown in the browser's status line,
// each only when given.
std::string TextInputTag(const FormInputParams& params);

}  // namespace vix
