/*
 * Builds the "tabset" table set-up dialog and copies a TableSetup record into its control values
 * and back. Each check box is tied to a TableSetup bool by a member pointer in kSwitches, so
 * building the layout, filling the values and reading them back all walk the same list in the same
 * order. EditTableSetup fills the values from the record, runs the dialog, and overwrites the
 * record only when RunDialog reports OK.
 */
#include "dialogs/table_setup_dialog.h"

#include <array>

#include "platform/platform.h"

namespace vix {
namespace {

constexpr ControlId kRows = 101, kColumns = 102;
// These limits go only to the two number fields; TableSetupFromValues copies their numbers back
// without clamping.
constexpr long kMinRows = 2, kMaxRows = 200, kMinColumns = 2, kMaxColumns = 40;

struct SwitchRow {
  ControlId id;
  const char* label;
  bool TableSetup::*on;
};

// The check boxes in the order of the record.
constexpr std::array<SwitchRow, 4> kSwitches = {{
    {103, " &1. řádek nadpisy", &TableSetup::first_row_headings},
    {104, " 1. s&loupec nadpisy", &TableSetup::first_column_headings},
    {105, " &tabulka s více parametry", &TableSetup::more_parameters},
    {106, " &vkládat data", &TableSetup::enter_data},
}};

// Boxes sit at y 42, 55, 68 and 81; the last one, 10 high, ends at 91, inside the panel that ends
// at 98 (6 + 92).
constexpr int kSwitchTop = 42, kSwitchStep = 13;

DialogTemplate Build() {
  DialogTemplate d;
  d.name = "tabset";
  d.caption = "Definice parametrů tabulky";
  d.width = 190;
  d.height = 104;
  d.controls = {
      SunkenPanel(997, {6, 6, 120, 92}),
      Label("&Řádků:", {14, 14, 40, 8}),
      NumberField(kRows, {60, 12, 24, 12}, 4, kMinRows, kMaxRows),
      Label("&Sloupců:", {14, 28, 40, 8}),
      NumberField(kColumns, {60, 26, 24, 12}, 3, kMinColumns, kMaxColumns),
  };
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    const int y = kSwitchTop + kSwitchStep * static_cast<int>(i);
    d.controls.push_back(CheckBox(kSwitches[i].id, kSwitches[i].label, {12, y, 110, 10}));
  }
  d.controls.push_back(PushButton(kIdOk, "OK", {134, 12, 50, 14}));
  d.controls.push_back(PushButton(kIdCancel, "Zrušit", {134, 32, 50, 14}));
  return d;
}

}  // namespace

const DialogTemplate& TableSetupDialog() {
  // Built on the first call and shared by every later one, so all calls return the same template.
  static const DialogTemplate dialog = Build();
  return dialog;
}

DialogValues TableSetupToValues(const TableSetup& setup) {
  DialogValues values;
  values.SetNumber(kRows, setup.rows);
  values.SetNumber(kColumns, setup.columns);
  for (const SwitchRow& row : kSwitches) values.SetChecked(row.id, setup.*row.on);
  return values;
}

TableSetup TableSetupFromValues(const DialogValues& values) {
  TableSetup setup;
  setup.rows = static_cast<std::int32_t>(values.Number(kRows));
  setup.columns = static_cast<std::int32_t>(values.Number(kColumns));
  // The four switches together with the two numbers cover every field of TableSetup, so nothing
  // keeps its default.
  for (const SwitchRow& row : kSwitches) setup.*row.on = values.Checked(row.id);
  return setup;
}

bool EditTableSetup(Platform& platform, TableSetup& setup) {
  DialogValues values = TableSetupToValues(setup);
  if (!platform.RunDialog(TableSetupDialog(), values)) return false;
  setup = TableSetupFromValues(values);
  return true;
}

}  // namespace vix
