#pragma once
#include "dialogs/dialog_template.h"

namespace vix {

// The About box: product name and version, one OK button.
const DialogTemplate& AboutDialog();

constexpr const char* kProductName = "Vix HTML Editor";
constexpr const char* kProductVersion = "vs 6.1";

}  // namespace vix
