/*
 * Builds the "StructDial" document structure dialog and converts StructureParams to and from its
 * DialogValues. Row i of kColorRows reads and writes colors[i] and color_texts[i], so the table
 * order must match the StructureColor order. EditStructure loads a copy of the params, runs a
 * template built for this call, whose click handler serves the Standard, picture and colour
 * buttons, and on OK replaces the params wholesale with what StructureFromValues reads back.
 */
#include "dialogs/structure_dialog.h"

#include <array>
#include <vector>

#include "dialogs/color_button.h"
#include "platform/platform.h"
#include "tools/color_text.h"

namespace vix {
namespace {

constexpr ControlId kTitle = 106, kBaseFont = 107, kPicture = 108, kStandard = 3;
constexpr long kMinBaseFont = 1, kMaxBaseFont = 8;

struct ColorRow {
  ControlId id;
  const char* label;
};

// One button per page colour, in the order of StructureParams' colours.
constexpr std::array<ColorRow, kStructureColorCount> kColorRows = {{
    {101, "Barva pozadí:"},
    {102, "Barva textu:"},
    {103, "Barva linků:"},
    {104, "Barva navštíveno:"},
    {105, "Barva stisknuto:"},
}};

// Colour row i sits at y 58 + 16 * i, so the fifth row at 122 ends at 133, inside panel 998 which
// ends at 138.
constexpr int kColorTop = 58, kColorStep = 16;

std::vector<ControlTemplate> Controls() {
  std::vector<ControlTemplate> controls = {
      Panel(997, {6, 6, 200, 40}),
      Label("&Titulek:", {14, 14, 50, 8}),
      TextField(kTitle, {70, 12, 128, 12}, static_cast<int>(kStructureTitleField)),
      Label("&Velikost písma (1-8):", {14, 30, 90, 8}),
      NumberField(kBaseFont, {110, 28, 16, 12}, 2, kMinBaseFont, kMaxBaseFont),
      Panel(998, {6, 50, 200, 88}),
  };
  for (std::size_t i = 0; i < kColorRows.size(); ++i) {
    const int y = kColorTop + kColorStep * static_cast<int>(i);
    controls.push_back(Label(kColorRows[i].label, {14, y + 2, 90, 8}));
    controls.push_back(ColorButton(kColorRows[i].id, {110, y, 36, 11}));
  }
  controls.insert(controls.end(), {
                                      Panel(999, {6, 142, 200, 26}),
                                      Label("Obraz:", {14, 151, 30, 8}),
                                      ImageNameButton(kPicture, {48, 149, 113, 11}),
                                      PushButton(kIdOk, "OK", {214, 6, 50, 14}),
                                      PushButton(kIdCancel, "Zrušit", {214, 24, 50, 14}),
                                      PushButton(kStandard, "Standard", {214, 42, 50, 14}),
                                  });
  return controls;
}

// Linear search over the five rows; ids not in the table fall through the click handler with no
// action.
bool IsColorButton(ControlId id) {
  for (const ColorRow& row : kColorRows)
    if (row.id == id) return true;
  return false;
}

}  // namespace

DialogTemplate StructureDialog(const ImageUrlChooser& choose_picture, ColorPicker& picker) {
  DialogTemplate d;
  d.name = "StructDial";
  d.caption = "Struktura dokumentu";
  d.width = 270;
  d.height = 174;
  d.controls = Controls();
  // The picture's change needs no answer here, so there is no change rule.
  d.on_click = [choose_picture, &picker](DialogValues& values, ControlId id, Platform& platform) {
    if (id == kStandard) {
      // Replaces every value, including the picture, with those of a default StructureParams:
      // empty title, font size 3, all colours unset.
      values = StructureToValues(StructureParams{});
      values.RequestFocus(kTitle);
    } else if (id == kPicture) {
      PickImageName(values[id], choose_picture);
    } else if (IsColorButton(id)) {
      PickButtonColor(values[id], platform, picker);
    }
  };
  return d;
}

DialogValues StructureToValues(const StructureParams& params) {
  DialogValues values;
  values.SetText(kTitle, params.title);
  values.SetNumber(kBaseFont, params.base_font_size);
  for (std::size_t i = 0; i < kColorRows.size(); ++i) {
    ControlValue& button = values[kColorRows[i].id];
    button.default_color = kStructureDefaultColors[i];
    // A colour counts as set only by its text; a colour whose text is empty opens unset, showing
    // its default.
    button.defined = !params.color_texts[i].empty();
    button.color = button.defined ? params.colors[i] : button.default_color;
  }
  SetImageName(values[kPicture], params.background_picture);
  return values;
}

StructureParams StructureFromValues(const DialogValues& values) {
  StructureParams params;
  params.title = values.Text(kTitle);
  params.base_font_size = static_cast<std::int32_t>(values.Number(kBaseFont));
  for (std::size_t i = 0; i < kColorRows.size(); ++i) {
    const ControlValue* button = values.Find(kColorRows[i].id);
    // An unset or missing button leaves the fresh params' default colour and empty text.
    if (!button || !button->defined) continue;
    params.colors[i] = button->color;
    // The text is rebuilt from the colour, so it always takes ColorText's form.
    params.color_texts[i] = ColorText(button->color);
  }
  params.background_picture = values.Text(kPicture);
  return params;
}

bool EditStructure(Platform& platform, StructureParams& params,
                   const ImageUrlChooser& choose_picture, ColorPicker& picker) {
  DialogValues values = StructureToValues(params);
  if (!platform.RunDialog(StructureDialog(choose_picture, picker), values)) return false;
  params = StructureFromValues(values);
  return true;
}

}  // namespace vix
