/*
 * Describes the "tagscol" dialog: a panel with a label and a colour button for each of the six
 * TagColors members listed in kRows, then OK, Cancel and Standard. The template is built anew on
 * each call because its click handler holds the caller's ColorPicker by reference. The values
 * carry one ControlValue per button, filled from and read back into TagColors through the member
 * pointers in kRows.
 */
#include "dialogs/tag_colors_dialog.h"

#include <array>
#include <vector>

#include "dialogs/color_button.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr ControlId kStandard = 3;
constexpr ControlId kPanel = 997;

struct ColorRow {
  ControlId id;
  const char* label;
  Rgb TagColors::*color;
};

// One button per colour, in the order of TagColors.
constexpr std::array<ColorRow, 6> kRows = {{
    {101, "Text", &TagColors::text},
    {102, "Tagy", &TagColors::tags},
    {103, "Řetězce", &TagColors::strings},
    {104, "Čísla", &TagColors::numbers},
    {105, "Komentář", &TagColors::comment},
    {106, "Blok", &TagColors::block},
}};

// Rows start at y 14, 30, 46, 62, 78 and 94; the last button, 11 high, ends at 105, inside the
// panel that ends at 110 (6 + 104).
constexpr int kRowTop = 14, kRowStep = 16;

std::vector<ControlTemplate> Controls() {
  std::vector<ControlTemplate> controls = {Panel(kPanel, {6, 6, 110, 104})};
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const int y = kRowTop + kRowStep * static_cast<int>(i);
    controls.push_back(Label(kRows[i].label, {14, y + 2, 50, 8}));
    controls.push_back(ColorButton(kRows[i].id, {70, y, 36, 11}));
  }
  controls.insert(controls.end(), {
                                      PushButton(kIdOk, "OK", {124, 14, 50, 14}),
                                      PushButton(kIdCancel, "Zrušit", {124, 32, 50, 14}),
                                      PushButton(kStandard, "Standard", {124, 50, 50, 14}),
                                  });
  return controls;
}

bool IsColorButton(ControlId id) {
  for (const ColorRow& row : kRows)
    if (row.id == id) return true;
  return false;
}

}  // namespace

DialogTemplate TagColorsDialog(ColorPicker& picker) {
  DialogTemplate d;
  d.name = "tagscol";
  d.caption = "Editační barvy";
  d.width = 180;
  d.height = 116;
  d.controls = Controls();
  // The picker is captured by reference, so it must outlive any run of this template. Standard
  // rebuilds every value from a default TagColors without closing the dialog. A colour button
  // hands its own value to PickButtonColor. Clicks on other controls are left alone.
  d.on_click = [&picker](DialogValues& values, ControlId id, Platform& platform) {
    if (id == kStandard)
      values = TagColorsToValues(TagColors{});
    else if (IsColorButton(id))
      PickButtonColor(values[id], platform, picker);
  };
  return d;
}

DialogValues TagColorsToValues(const TagColors& colors) {
  DialogValues values;
  for (const ColorRow& row : kRows) {
    ControlValue& button = values[row.id];
    // Both colours are set to the record's colour and the button is marked not defined.
    button.color = button.default_color = colors.*row.color;
    button.defined = false;
  }
  return values;
}

TagColors TagColorsFromValues(const DialogValues& values) {
  TagColors colors;
  for (const ColorRow& row : kRows)
    if (const ControlValue* button = values.Find(row.id)) colors.*row.color = ShownColor(*button);
  return colors;
}

bool EditTagColors(Platform& platform, TagColors& colors, ColorPicker& picker) {
  DialogValues values = TagColorsToValues(colors);
  if (!platform.RunDialog(TagColorsDialog(picker), values)) return false;
  colors = TagColorsFromValues(values);
  return true;
}

}  // namespace vix
