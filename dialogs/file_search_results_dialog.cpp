/*
 * Builds the "FFRESDIAL" template, whose caption carries the hit count, and runs it over the hit
 * rows. ChooseFileSearchHit fills the drop-down's values before the dialog opens and turns the
 * selection back into a row index after OK.
 */
#include "dialogs/file_search_results_dialog.h"

#include "platform/platform.h"

namespace vix {
namespace {

constexpr ControlId kHits = 101;

}  // namespace

DialogTemplate FileSearchResultsDialog(std::size_t hits) {
  return DialogTemplate{
      .name = "FFRESDIAL",
      .caption = "Počet nalezených souborů: " + std::to_string(hits),
      .width = 260,
      .height = 70,
      .controls =
          {
              Label("&Vyberte soubor, který se má otevřít:", {8, 8, 200, 8}),
              DropDownList(kHits, {8, 20, 244, 120}),
              PushButton(kIdOk, "OK", {70, 48, 50, 14}),
              PushButton(kIdCancel, "Zrušit", {140, 48, 50, 14}),
          },
  };
}

std::optional<std::size_t> ChooseFileSearchHit(Platform& platform,
                                               const std::vector<std::string>& rows) {
  // With no hits no dialog is shown and nothing is chosen.
  if (rows.empty()) return std::nullopt;
  DialogValues values;
  ControlValue& list = values[kHits];
  list.items = rows;
  // The first row starts selected and its text is shown, so OK without touching the list picks
  // index 0.
  list.selected = 0;
  list.text = rows.front();
  if (!platform.RunDialog(FileSearchResultsDialog(rows.size()), values)) return std::nullopt;
  const int chosen = values[kHits].selected;
  // A negative or too large selection gives no hit rather than an index outside `rows`.
  if (chosen < 0 || std::size_t(chosen) >= rows.size()) return std::nullopt;
  return std::size_t(chosen);
}

}  // namespace vix
