/*
 * Defines the find, replace and go-to-line dialog templates and the functions that run them on the
 * program's search record or line record. Each template is built once into a function-local
 * static. Each run copies the record fields into DialogValues keyed by the shared control ids,
 * runs the dialog through Platform and copies the values back only when RunDialog reports OK,
 * cutting texts to kSearchTextMaxLength characters.
 */
#include "dialogs/search_dialogs.h"

#include "platform/platform.h"

namespace vix {
namespace {

// Field capacity is one more than the text limit, 81 for 80 characters; texts read back are still
// cut to 80 by substr.
constexpr int kTextCapacity = static_cast<int>(kSearchTextMaxLength) + 1;
constexpr ControlId kIdFindPanel = 997;
constexpr ControlId kIdGoToPanel = 999;

// Fills the fields every template shares; callers that need a particular record order set
// dialog.record afterwards, as MakeReplaceDialog does.
DialogTemplate Dialog(const char* name, const char* caption, int width, int height,
                      std::vector<ControlTemplate> controls) {
  DialogTemplate d;
  d.name = name;
  d.caption = caption;
  d.width = width;
  d.height = height;
  d.controls = std::move(controls);
  return d;
}

DialogTemplate MakeFindDialog() {
  return Dialog("32528", "Hledání", 230, 70,
                {
                    Panel(kIdFindPanel, {0, 0, 230, 70}),
                    Label("Hledat:", {8, 10, 50, 8}),
                    CharacterField(kIdSearchText, {60, 8, 150, 12}, kTextCapacity),
                    CheckBox(kIdCaseSensitive, "Rozlišovat velká a malá", {60, 26, 140, 10}),
                    PushButton(kIdOk, "&OK", {60, 48, 50, 14}),
                    PushButton(kIdCancel, "&Zrušit", {130, 48, 50, 14}),
                });
}

DialogTemplate MakeReplaceDialog() {
  // The layout lists the replace text before the case check box, so the record order set below
  // differs from the order of the controls.
  DialogTemplate dialog =
      Dialog("32529", "Záměna", 230, 110,
             {
                 Panel(kIdFindPanel, {0, 0, 230, 110}),
                 Label("Vyhledat:", {8, 10, 50, 8}),
                 CharacterField(kIdSearchText, {60, 8, 150, 12}, kTextCapacity),
                 Label("Zaměnit:", {8, 26, 50, 8}),
                 CharacterField(kIdReplaceText, {60, 24, 150, 12}, kTextCapacity),
                 CheckBox(kIdCaseSensitive, "Rozlišovat velká a malá", {60, 42, 140, 10}),
                 CheckBox(kIdReplaceAll, "Všechny výskyty", {60, 54, 140, 10}),
                 CheckBox(kIdPromptOnReplace, "Dotazovat se na záměnu", {60, 66, 140, 10}),
                 PushButton(kIdOk, "&OK", {60, 88, 50, 14}),
                 PushButton(kIdCancel, "&Zrušit", {130, 88, 50, 14}),
             });
  // The record keeps the case switch right after the search text.
  dialog.record = {kIdSearchText, kIdCaseSensitive, kIdReplaceText, kIdReplaceAll,
                   kIdPromptOnReplace};
  return dialog;
}

DialogTemplate MakeGoToLineDialog() {
  return Dialog("goto", "Jdi na řádek", 150, 56,
                {
                    Panel(kIdGoToPanel, {0, 0, 150, 56}),
                    Label("Řádek:", {8, 10, 40, 8}),
                    NumberField(kIdLineNumber, {50, 8, 30, 12}, 5, 1, 9999),  // four digits
                    PushButton(kIdOk, "O&k", {14, 34, 50, 14}),
                    PushButton(kIdCancel, "Zrušit", {80, 34, 50, 14}),
                });
}

}  // namespace

const DialogTemplate& FindDialogTemplate() {
  // Initialised on the first call only, so every caller gets the same template object.
  static const DialogTemplate dialog = MakeFindDialog();
  return dialog;
}

const DialogTemplate& ReplaceDialogTemplate() {
  static const DialogTemplate dialog = MakeReplaceDialog();
  return dialog;
}

const DialogTemplate& GoToLineDialogTemplate() {
  static const DialogTemplate dialog = MakeGoToLineDialog();
  return dialog;
}

bool EditFind(Platform& platform, SearchRecord& record) {
  DialogValues values;
  values.SetCharacters(kIdSearchText, record.search_text);
  values.SetChecked(kIdCaseSensitive, record.case_sensitive);
  if (!platform.RunDialog(FindDialogTemplate(), values)) return false;
  // A text longer than 80 characters is cut to its first 80; a shorter one is taken whole.
  record.search_text = values.Characters(kIdSearchText).substr(0, kSearchTextMaxLength);
  record.case_sensitive = values.Checked(kIdCaseSensitive);
  return true;
}

// Loads all five fields the replace dialog shows and, on OK, stores all five back.
bool EditReplace(Platform& platform, SearchRecord& record) {
  DialogValues values;
  values.SetCharacters(kIdSearchText, record.search_text);
  values.SetCharacters(kIdReplaceText, record.replace_text);
  values.SetChecked(kIdCaseSensitive, record.case_sensitive);
  values.SetChecked(kIdReplaceAll, record.replace_all);
  values.SetChecked(kIdPromptOnReplace, record.prompt_on_replace);
  if (!platform.RunDialog(ReplaceDialogTemplate(), values)) return false;
  record.search_text = values.Characters(kIdSearchText).substr(0, kSearchTextMaxLength);
  record.replace_text = values.Characters(kIdReplaceText).substr(0, kSearchTextMaxLength);
  record.case_sensitive = values.Checked(kIdCaseSensitive);
  record.replace_all = values.Checked(kIdReplaceAll);
  record.prompt_on_replace = values.Checked(kIdPromptOnReplace);
  return true;
}

bool AskLineNumber(Platform& platform, GoToLineRecord& record) {
  const DialogTemplate& dialog = GoToLineDialogTemplate();
  DialogValues values;
  // The field opens with the last line accepted, 1 on the first run.
  values.SetNumber(kIdLineNumber, record.line);
  if (!platform.RunDialog(dialog, values)) return false;
  // The platform refuses OK outside the range; a value that still is
  // outside it must not move the caret anywhere.
  if (CheckRanges(dialog, values)) return false;
  // Reached only when the value passed CheckRanges, so it lies in 1..9999 and fits the int32_t
  // cast.
  record.line = static_cast<std::int32_t>(values.Number(kIdLineNumber));
  return true;
}

}  // namespace vix
