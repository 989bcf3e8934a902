/*
 * Builds the row-or-column and cell dialogs, which share a block of alignment radios and a no-wrap
 * box, and converts CellParams and CellTextParams to and from their values. Each Edit function
 * fills DialogValues from the record, builds a fresh template whose click handler opens the colour
 * picker only for that dialog's colour button, runs it, and on OK rebuilds the record. Radio
 * positions map to the alignment enums by index, and the colour button's defined flag stands for a
 * non-empty colour text.
 */
#include "dialogs/cell_dialogs.h"

#include <array>
#include <vector>

#include "dialogs/color_button.h"
#include "platform/platform.h"
#include "tools/color_text.h"

namespace vix {
namespace {

constexpr ControlId kNoWrap = 108;
constexpr ControlId kRowColor = 109;
// 109 is the row colour button in one dialog and the cell text field in the other; the two never
// appear in the same dialog.
constexpr ControlId kCellText = 109, kCellColor = 110;
constexpr int kHorizontalGroup = 1, kVerticalGroup = 2;

struct Choice {
  ControlId id;
  const char* label;
};

// The radios of each group in the order of the alignment enums.
constexpr std::array<Choice, 3> kHorizontal = {{
    {101, "v&levo"},
    {102, "v&pravo"},
    {103, "&centrovat"},
}};
constexpr std::array<Choice, 4> kVertical = {{
    {104, "&centrovat"},
    {105, "&nahoru"},
    {106, "&dolů"},
    {107, "&zákl. linka"},
}};

// Radio i of a group sits at y = 22 + 12i, so the fourth vertical radio is at 58.
constexpr int kRadioTop = 22, kRadioStep = 12;

template <std::size_t N>
void AddRadios(std::vector<ControlTemplate>& controls, const std::array<Choice, N>& choices, int x,
               int group) {
  for (std::size_t i = 0; i < N; ++i)
    controls.push_back(RadioButton(choices[i].id, choices[i].label,
                                   {x, kRadioTop + kRadioStep * static_cast<int>(i), 64, 10},
                                   group));
}

// The alignment and wrapping part both dialogs share (controls 101-108).
std::vector<ControlTemplate> AlignmentControls() {
  std::vector<ControlTemplate> controls = {
      SunkenPanel(997, {6, 6, 168, 76}),
      Label(" Zarovnání horiz.", {12, 10, 70, 8}),
      Label(" Zarovnání vert.", {94, 10, 70, 8}),
  };
  // Horizontal radios fill the left column at x 16, vertical ones the right column at x 98.
  AddRadios(controls, kHorizontal, 16, kHorizontalGroup);
  AddRadios(controls, kVertical, 98, kVerticalGroup);
  controls.push_back(CheckBox(kNoWrap, "Bez zalamování", {16, 68, 90, 10}));
  return controls;
}

void AddButtons(std::vector<ControlTemplate>& controls, int y) {
  controls.push_back(PushButton(kIdOk, "OK", {30, y, 50, 14}));
  controls.push_back(PushButton(kIdCancel, "Zrušit", {100, y, 50, 14}));
}

DialogTemplate WithColorRule(DialogTemplate d, ControlId color, ColorPicker& picker) {
  // The picker is held by reference, so the returned template must not outlive the ColorPicker it
  // was built with.
  d.on_click = [color, &picker](DialogValues& values, ControlId id, Platform& platform) {
    if (id == color) PickButtonColor(values[id], platform, picker);
  };
  return d;
}

void PutAlignment(DialogValues& values, const CellParams& params, ControlId color) {
  // Exactly one radio per group is switched on when the enum value lies within the table; the
  // index comparison relies on that order.
  for (std::size_t i = 0; i < kHorizontal.size(); ++i)
    values.SetChecked(kHorizontal[i].id, static_cast<std::size_t>(params.horizontal) == i);
  for (std::size_t i = 0; i < kVertical.size(); ++i)
    values.SetChecked(kVertical[i].id, static_cast<std::size_t>(params.vertical) == i);
  values.SetChecked(kNoWrap, params.no_wrap);
  ControlValue& button = values[color];
  button.default_color = kCellDefaultColor;
  // An empty colour text means no colour was set, and the button then shows the default colour.
  button.defined = !params.color_text.empty();
  button.color = button.defined ? params.color : kCellDefaultColor;
}

// The first radio that is on; the first of the group when none is.
template <std::size_t N>
std::size_t ChosenIndex(const DialogValues& values, const std::array<Choice, N>& choices) {
  // With no radio on, index 0 is returned, so the group reads as its first enum value.
  for (std::size_t i = 0; i < N; ++i)
    if (values.Checked(choices[i].id)) return i;
  return 0;
}

CellParams TakeAlignment(const DialogValues& values, ControlId color) {
  CellParams params;
  params.horizontal = static_cast<HorizontalAlign>(ChosenIndex(values, kHorizontal));
  params.vertical = static_cast<VerticalAlign>(ChosenIndex(values, kVertical));
  params.no_wrap = values.Checked(kNoWrap);
  const ControlValue* button = values.Find(color);
  // A missing or undefined button leaves the colour fields at their defaults, with empty colour
  // text.
  if (button && button->defined) {
    params.color = button->color;
    // The text form is derived from the chosen colour, so the two fields always agree after a run.
    params.color_text = ColorText(button->color);
  }
  return params;
}

}  // namespace

DialogTemplate RowOrColumnDialog(std::string caption, ColorPicker& picker) {
  DialogTemplate d;
  d.name = "tredit";
  d.caption = std::move(caption);
  d.width = 180;
  d.height = 138;
  d.controls = AlignmentControls();
  // Panels 998 and 999 frame the colour row and the button row below the alignment block.
  d.controls.insert(d.controls.end(), {
                                          Panel(998, {6, 86, 168, 22}),
                                          Label("Barva pozadí:", {14, 93, 60, 8}),
                                          ColorButton(kRowColor, {80, 91, 36, 11}),
                                          Panel(999, {6, 112, 168, 22}),
                                      });
  AddButtons(d.controls, 116);
  return WithColorRule(std::move(d), kRowColor, picker);
}

DialogValues RowOrColumnToValues(const CellParams& params) {
  DialogValues values;
  PutAlignment(values, params, kRowColor);
  return values;
}

CellParams RowOrColumnFromValues(const DialogValues& values) {
  return TakeAlignment(values, kRowColor);
}

bool EditRowOrColumn(Platform& platform, std::string caption, CellParams& params,
                     ColorPicker& picker) {
  DialogValues values = RowOrColumnToValues(params);
  // The template is rebuilt on every run, taking the caption and binding the picker passed in.
  if (!platform.RunDialog(RowOrColumnDialog(std::move(caption), picker), values)) return false;
  params = RowOrColumnFromValues(values);
  return true;
}

DialogTemplate CellDialog(ColorPicker& picker) {
  DialogTemplate d;
  d.name = "tdedit";
  d.caption = "Definice buňky";
  d.width = 180;
  d.height = 156;
  d.controls = AlignmentControls();
  // The cell dialog adds a text field limited to kCellTextField characters above its colour
  // button.
  d.controls.insert(d.controls.end(),
                    {
                        Panel(998, {6, 86, 168, 40}),
                        Label("Text:", {14, 92, 30, 8}),
                        TextField(kCellText, {48, 90, 120, 12}, static_cast<int>(kCellTextField)),
                        Label("Barva pozadí:", {14, 110, 60, 8}),
                        ColorButton(kCellColor, {80, 108, 36, 11}),
                        Panel(999, {6, 130, 168, 22}),
                    });
  AddButtons(d.controls, 134);
  return WithColorRule(std::move(d), kCellColor, picker);
}

DialogValues CellToValues(const CellTextParams& params) {
  DialogValues values;
  PutAlignment(values, params.cell, kCellColor);
  values.SetText(kCellText, params.text);
  return values;
}

CellTextParams CellFromValues(const DialogValues& values) {
  // The text comes back as typed, next to the alignment and colour read from the shared controls.
  return {TakeAlignment(values, kCellColor), values.Text(kCellText)};
}

bool EditCell(Platform& platform, CellTextParams& params, ColorPicker& picker) {
  DialogValues values = CellToValues(params);
  if (!platform.RunDialog(CellDialog(picker), values)) return false;
  params = CellFromValues(values);
  return true;
}

}  // namespace vix
