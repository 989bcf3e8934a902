/*
 * Describes the font dialog as tables. Three rows of seven size radio buttons and "Bez definice"
 * share one radio group, and a table of style check boxes is bound to FontParams flags by member
 * pointers. FontToValues and FontFromValues walk the same tables, so each id stays paired with its
 * label and field. UpdateFontStates runs once at opening and again after every change or click.
 * EditFont converts the record, runs the dialog and converts back only on OK.
 */
#include "dialogs/font_dialog.h"

#include <array>
#include <vector>

#include "dialogs/color_button.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr ControlId kNoSize = 100, kBold = 131, kItalic = 132, kUnderline = 133, kBlink = 134,
                    kWingdings = 135, kColorWanted = 141, kColor = 142;
constexpr int kSizeGroup = 1;
constexpr Rgb kDefaultColor = MakeRgb(0, 0, 0);

struct SizeGroup {
  // The id of a size button is `first` + digit − 1; for example, group "-" and digit 3 give id 113
  // with the label "-3".
  ControlId first;  // the button of digit 1; digits 1-7 follow
  const char* sign;
};

// The three rows of size buttons, in the order the first one on wins.
constexpr std::array<SizeGroup, 3> kSizeGroups = {{{101, "+"}, {111, "-"}, {121, ""}}};
constexpr int kDigits = 7;

struct StyleRow {
  ControlId id;
  const char* label;
  // A member pointer lets one loop both read and write each flag.
  bool FontParams::*field;
};

// Only the first four rows are laid out by the loop in Controls; the colour box and "Písmo" are
// placed by hand in their own panels, but the value loops cover all six.
constexpr std::array<StyleRow, 6> kSwitches = {{
    {kBold, "Tučné", &FontParams::bold},
    {kItalic, "Kurzíva", &FontParams::italic},
    {kUnderline, "Podtržené", &FontParams::underline},
    {kBlink, "Blikající", &FontParams::blink},
    {kColorWanted, "Barva:", &FontParams::color_wanted},
    {kWingdings, "Písmo", &FontParams::wingdings},
}};

// Sign, then digit: "+" and 7 give "+7", "" and 1 give "1". The same string is stored in
// FontParams::size and matched when the dialog opens.
std::string SizeLabel(const SizeGroup& group, int digit) {
  return group.sign + std::to_string(digit);
}

std::vector<ControlTemplate> Controls() {
  std::vector<ControlTemplate> controls = {
      SunkenPanel(995, {6, 6, 200, 84}),
      RadioButton(kNoSize, "Bez definice", {12, 10, 80, 10}, kSizeGroup),
  };
  // Labels outlive the template: the controls keep them as strings.
  for (std::size_t g = 0; g < kSizeGroups.size(); ++g)
    for (int d = 1; d <= kDigits; ++d) {
      const std::string label = SizeLabel(kSizeGroups[g], d);
      // The button is placed at x = 12 + 26·(d−1) and y = 24 + 20·g; digit 7 of the unsigned row
      // (g = 2) lands at x 168, y 64.
      controls.push_back(
          RadioButton(static_cast<ControlId>(kSizeGroups[g].first + d - 1), label.c_str(),
                      {12 + 26 * (d - 1), 24 + 20 * static_cast<int>(g), 24, 10}, kSizeGroup));
    }
  controls.push_back(SunkenPanel(996, {6, 94, 200, 30}));
  // Bold, italic, underline and blink only, side by side 48 units apart.
  for (std::size_t i = 0; i < 4; ++i)
    controls.push_back(CheckBox(kSwitches[i].id, kSwitches[i].label,
                                {12 + 48 * static_cast<int>(i), 104, 46, 10}));
  // Record order: the colour box, "Písmo", then the colour itself.
  controls.insert(controls.end(), {
                                      SunkenPanel(997, {6, 128, 200, 22}),
                                      CheckBox(kColorWanted, "Barva:", {12, 134, 50, 10}),
                                      SunkenPanel(998, {6, 154, 200, 22}),
                                      CheckBox(kWingdings, "Písmo", {12, 160, 50, 10}),
                                      Label("Wingdings", {66, 161, 60, 8}),
                                      ColorButton(kColor, {66, 133, 36, 11}),
                                      PushButton(kIdOk, "OK", {214, 6, 50, 14}),
                                      PushButton(kIdCancel, "Zrušit", {214, 24, 50, 14}),
                                  });
  return controls;
}

}  // namespace

void UpdateFontStates(DialogValues& values) {
  const bool color_wanted = values.Checked(kColorWanted);
  // For example, "+2" on with nothing ticked enables OK, because kNoSize is off.
  values.Enable(kIdOk, !values.Checked(kNoSize) || color_wanted || values.Checked(kWingdings));
  // The colour button can be used only while its box is ticked; the colour it holds stays either
  // way.
  values.Enable(kColor, color_wanted);
}

DialogTemplate FontDialog(ColorPicker& picker) {
  DialogTemplate d;
  d.name = "fontdial";
  d.caption = "Definice fontu";
  d.width = 270;
  d.height = 182;
  d.controls = Controls();
  // Any change re-evaluates the states; the id is not needed.
  d.on_change = [](DialogValues& values, ControlId) { UpdateFontStates(values); };
  d.on_click = [&picker](DialogValues& values, ControlId id, Platform& platform) {
    // Only the colour button has its own action; the states are recomputed after a click on any
    // control.
    if (id == kColor) PickButtonColor(values[id], platform, picker);
    UpdateFontStates(values);
  };
  return d;
}

DialogValues FontToValues(const FontParams& params) {
  DialogValues values;
  // "Bez definice" is on exactly when the size is empty. A size that matches no label, such as
  // "+8", leaves every size button off.
  values.SetChecked(kNoSize, params.size.empty());
  for (const SizeGroup& group : kSizeGroups)
    for (int d = 1; d <= kDigits; ++d)
      values.SetChecked(static_cast<ControlId>(group.first + d - 1),
                        params.size == SizeLabel(group, d));
  for (const StyleRow& row : kSwitches) values.SetChecked(row.id, params.*row.field);
  ControlValue& color = values[kColor];
  // An undefined colour shows black rather than whatever `params.color` holds. Whether a colour is
  // defined follows from `color_text`, not from `color_wanted`.
  color.default_color = kDefaultColor;
  color.defined = !params.color_text.empty();
  color.color = color.defined ? params.color : kDefaultColor;
  color.text = params.color_text;
  UpdateFontStates(values);
  return values;
}

FontParams FontFromValues(const DialogValues& values) {
  FontParams params;
  for (const SizeGroup& group : kSizeGroups)
    for (int d = 1; d <= kDigits && params.size.empty(); ++d)
      if (values.Checked(static_cast<ControlId>(group.first + d - 1)))
        params.size = SizeLabel(group, d);
  for (const StyleRow& row : kSwitches) params.*row.field = values.Checked(row.id);
  // Without a defined colour, the record keeps black and an empty `color_text`, whatever
  // `color_wanted` says.
  if (const ControlValue* color = values.Find(kColor); color && color->defined) {
    params.color = color->color;
    params.color_text = color->text;
  }
  return params;
}

bool EditFont(Platform& platform, FontParams& params, ColorPicker& picker) {
  // The caller's record is untouched on Cancel, because the values are a separate copy.
  DialogValues values = FontToValues(params);
  if (!platform.RunDialog(FontDialog(picker), values)) return false;
  params = FontFromValues(values);
  return true;
}

}  // namespace vix
