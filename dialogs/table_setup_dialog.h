#pragma once
#include "dialogs/dialog_template.h"
#include "dialogs/table_params.h"

namespace vix {

class Platform;

// The table set-up dialog "tabset": rows (101, 2 to 200) and columns (102,
// 2 to 40), both required, and four switches (103-106) in record order.
const DialogTemplate& TableSetupDialog();
DialogValues TableSetupToValues(const TableSetup& setup);
TableSetup TableSetupFromValues(const DialogValues& values);
// Runs "tabset" on a copy of `setup`; OK writes it back and returns true.
bool EditTableSetup(Platform& platform, TableSetup& setup);

}  // namespace vix
