/*
 * Builds the "TablePar" table dialog and converts TableFromTextParams to and from its values
 * through two tables of member pointers, one for the four optional numbers and one for the four
 * text-conversion switches. Colour button 142 is enabled exactly while check box 110 is on:
 * FollowColorSwitch runs when the values are built, after each change and after each click.
 * EditTableFromText loads a copy of the params, with the switches enabled only for a selection,
 * runs the dialog and on OK replaces the params with what is read back.
 */
#include "dialogs/table_from_text_dialog.h"

#include <array>

#include "dialogs/color_button.h"
#include "platform/platform.h"
#include "tools/color_text.h"

namespace vix {
namespace {

constexpr ControlId kColorWanted = 110, kColor = 142;

struct NumberRow {
  ControlId id;
  const char* label;
  long min, max;
  std::int32_t TableFromTextParams::*value;
};

// The optional numbers in the order of the record.
constexpr std::array<NumberRow, 4> kNumbers = {{
    {106, "Šíře okraje", 0, 50, &TableFromTextParams::border},
    {107, "Vzdálenost buněk", 0, 50, &TableFromTextParams::spacing},
    {108, "Odsazení textu", 0, 50, &TableFromTextParams::padding},
    {109, "Šíře tabulky v %", 1, 100, &TableFromTextParams::width_percent},
}};

struct SwitchRow {
  ControlId id;
  const char* label;
  bool TableFromTextParams::*on;
};

// The switches of the conversion of selected text, in record order.
constexpr std::array<SwitchRow, 4> kSwitches = {{
    {101, "Nadpisy v 1. řádku", &TableFromTextParams::headers_first_row},
    {102, "Nadpisy v 1. sloupci", &TableFromTextParams::headers_first_column},
    {103, "Oddělovačem je dvojitá mezera", &TableFromTextParams::double_blank_separates},
    {104, "Vkládat i koncové tagy", &TableFromTextParams::end_tags},
}};

// Number row i sits at y 12 + 15 * i: 12, 27, 42 and 57, above the "Barva" row at 72.
constexpr int kRowTop = 12, kRowStep = 15;
// Switch rows fall at 90, 103, 116 and 129, inside panel 998 starting at 86.
constexpr int kSwitchTop = 90, kSwitchStep = 13;

int RowY(std::size_t i, int top, int step) { return top + step * static_cast<int>(i); }

std::vector<ControlTemplate> Controls() {
  std::vector<ControlTemplate> controls = {Panel(997, {6, 6, 180, 78})};
  for (std::size_t i = 0; i < kNumbers.size(); ++i) {
    const int y = RowY(i, kRowTop, kRowStep);
    controls.push_back(Label(kNumbers[i].label, {14, y + 2, 90, 8}));
    controls.push_back(
        OptionalNumberField(kNumbers[i].id, {110, y, 24, 12}, 4, kNumbers[i].min, kNumbers[i].max));
  }
  controls.push_back(CheckBox(kColorWanted, "Barva", {14, 72, 50, 10}));
  controls.push_back(Panel(998, {6, 86, 180, 58}));
  for (std::size_t i = 0; i < kSwitches.size(); ++i)
    controls.push_back(CheckBox(kSwitches[i].id, kSwitches[i].label,
                                {14, RowY(i, kSwitchTop, kSwitchStep), 160, 10}));
  controls.insert(controls.end(), {
                                      ColorButton(kColor, {110, 71, 36, 11}),
                                      PushButton(kIdOk, "OK", {194, 6, 50, 14}),
                                      PushButton(kIdCancel, "Zrušit", {194, 26, 50, 14}),
                                  });
  return controls;
}

void FollowColorSwitch(DialogValues& values) {
  values.Enable(kColor, values.Checked(kColorWanted));
}

}  // namespace

DialogTemplate TableFromTextDialog(ColorPicker& picker) {
  DialogTemplate d;
  d.name = "TablePar";
  d.caption = "Parametry pro vkládání tabulky";
  d.width = 250;
  d.height = 150;
  d.controls = Controls();
  // Any change re-derives the button's state from 110, whichever control changed.
  d.on_change = [](DialogValues& values, ControlId) { FollowColorSwitch(values); };
  d.on_click = [&picker](DialogValues& values, ControlId id, Platform& platform) {
    // The colour is picked first, then enabling is recomputed as after a change.
    if (id == kColor) PickButtonColor(values[id], platform, picker);
    FollowColorSwitch(values);
  };
  return d;
}

DialogValues TableFromTextToValues(const TableFromTextParams& params, TableSource source) {
  DialogValues values;
  values.SetChecked(kColorWanted, params.color_wanted);
  for (const SwitchRow& row : kSwitches) {
    values.SetChecked(row.id, params.*row.on);
    // Disabled switches are still loaded with the record's values, and reading back takes them
    // from there.
    values.Enable(row.id, source == TableSource::kSelection);
  }
  ControlValue& button = values[kColor];
  button.default_color = kTableDefaultColor;
  button.defined = !params.color_text.empty();
  button.color = button.defined ? params.color : kTableDefaultColor;
  // Applied here so the dialog opens with 142 enabled only if 110 is checked.
  FollowColorSwitch(values);
  return values;
}

TableFromTextParams TableFromTextFromValues(const DialogValues& values) {
  TableFromTextParams params;
  for (const NumberRow& row : kNumbers)
    params.*row.value = static_cast<std::int32_t>(values.Number(row.id));
  params.color_wanted = values.Checked(kColorWanted);
  for (const SwitchRow& row : kSwitches) params.*row.on = values.Checked(row.id);
  const ControlValue* button = values.Find(kColor);
  params.color_text.clear();
  // An unset or missing button leaves color_text empty; a set one stores its colour and the text
  // rebuilt from it.
  if (button && button->defined) {
    params.color = button->color;
    params.color_text = ColorText(button->color);
  }
  return params;
}

bool EditTableFromText(Platform& platform, TableFromTextParams& params, TableSource source,
                       ColorPicker& picker) {
  DialogValues values = TableFromTextToValues(params, source);
  if (!platform.RunDialog(TableFromTextDialog(picker), values)) return false;
  // Assigns a fresh struct, so every field comes from the dialog rather than being merged.
  params = TableFromTextFromValues(values);
  return true;
}

}  // namespace vix
