/*
 * Builds the "options" dialog and moves the four AppSettings switches between the settings and
 * check boxes 101-104 through kSwitches, a table of member pointers used by both copy loops.
 * EditOptions loads the switches, runs a template built for this call and on OK stores the check
 * states back. Buttons 3 and 4 are served by the template's click handler, which calls the
 * browser-path and tag-colour editors directly on the objects OptionsTargets refers to.
 */
#include "dialogs/options_dialog.h"

#include <array>
#include <vector>

#include "dialogs/browser_path_choice.h"
#include "dialogs/tag_colors_dialog.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr ControlId kBrowser = 3;
constexpr ControlId kTagColors = 4;
constexpr ControlId kSwitchPanel = 998;
constexpr ControlId kButtonPanel = 997;

struct SwitchRow {
  ControlId id;
  const char* label;
  bool AppSettings::*on;
};

// The check boxes in the order of the record.
constexpr std::array<SwitchRow, 4> kSwitches = {{
    {101, "Vytvářet &BAKy", &AppSettings::backup_files},
    {102, "&Načíst okna z minulého spuštění", &AppSettings::reopen_windows},
    {103, "&Formátovat (zalamovat) text", &AppSettings::wrap_text},
    {104, "Barevné odlišení tagů", &AppSettings::colour_tags},
}};

constexpr int kRowTop = 14, kRowStep = 16;

// Row 0 sits at y 14 and row 3 at 14 + 3 * 16 = 62, which the "->" button follows.
int RowY(std::size_t row) { return kRowTop + kRowStep * static_cast<int>(row); }

std::vector<ControlTemplate> Controls() {
  std::vector<ControlTemplate> controls = {
      Panel(kSwitchPanel, {6, 6, 186, 72}),
      Panel(kButtonPanel, {198, 6, 62, 72}),
  };
  for (std::size_t i = 0; i < kSwitches.size(); ++i)
    controls.push_back(CheckBox(kSwitches[i].id, kSwitches[i].label, {14, RowY(i), 150, 10}));
  controls.insert(controls.end(),
                  {
                      // "->" sits beside the last switch, the colouring it is about.
                      PushButton(kTagColors, "->", {168, RowY(3) - 1, 18, 12}),
                      PushButton(kIdOk, "OK", {204, 14, 50, 14}),
                      PushButton(kIdCancel, "Zrušit", {204, 34, 50, 14}),
                      PushButton(kBrowser, "Prohlížeč", {204, 54, 50, 14}),
                  });
  return controls;
}

}  // namespace

DialogTemplate OptionsDialog(const OptionsTargets& targets) {
  DialogTemplate d;
  d.name = "options";
  d.caption = "Volitelné parametry";
  d.width = 266;
  d.height = 84;
  d.controls = Controls();
  // Copying targets copies only references, so the settings, colours and picker must outlive the
  // dialog run.
  d.on_click = [targets](DialogValues&, ControlId id, Platform& platform) {
    if (id == kBrowser)
      ChooseBrowserPath(platform, targets.settings);
    else if (id == kTagColors)
      EditTagColors(platform, targets.tag_colors, targets.color_picker);
  };
  return d;
}

DialogValues OptionsToValues(const AppSettings& settings) {
  DialogValues values;
  for (const SwitchRow& row : kSwitches) values.SetChecked(row.id, settings.*row.on);
  return values;
}

void OptionsFromValues(const DialogValues& values, AppSettings& settings) {
  // Only the four switch members are written, so whatever button 3 changed in settings during the
  // run is not overwritten.
  for (const SwitchRow& row : kSwitches) settings.*row.on = values.Checked(row.id);
}

bool EditOptions(Platform& platform, const OptionsTargets& targets) {
  DialogValues values = OptionsToValues(targets.settings);
  if (!platform.RunDialog(OptionsDialog(targets), values)) return false;
  OptionsFromValues(values, targets.settings);
  return true;
}

}  // namespace vix
