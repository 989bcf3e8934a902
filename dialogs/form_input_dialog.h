#pragma once
#include <cstdint>
#include <string>

#include "dialogs/dialog_template.h"

namespace vix {

class Platform;

// A text input field of a form. Texts are cp1250, as they go into the
// document; the numbers are -1 when their field was left empty. A default
// record is the cleared one the caller starts from.
struct FormInputParams {
  std::string name;              // at most 20 characters, never empty after OK
  std::int32_t width = -1;       // 1..200
  std::int32_t max_length = -1;  // 1..1000
  std::string value;             // preset value, at most 20 characters
  std::string help;              // at most 80 characters
};

const DialogTemplate& FormInputDialog();

DialogValues FormInputToValues(const FormInputParams& params);
FormInputParams FormInputFromValues(const DialogValues& values);

// Runs the "FormInput" dialog on the record; true on OK, which writes the
// fields back. OK stays grey while the name is empty.
bool EditFormInput(Platform& platform, FormInputParams& params);

}  // namespace vix
