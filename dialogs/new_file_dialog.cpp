/*
 * Builds the "newfile" dialog of four radio buttons and converts between its record of one word
 * per button and the way a new document starts. AskNewFile sets one word, turns the words into
 * checked states of controls 101-104, runs the dialog, reads the states back as 1 or 0 and maps
 * the first set word to a NewFileStart.
 */
#include "dialogs/new_file_dialog.h"

#include "platform/platform.h"

namespace vix {
namespace {

// Word i maps to control kFirstChoice + i, so ids 101-104 must stay consecutive and in word order.
constexpr ControlId kFirstChoice = 101;
constexpr int kChoiceGroup = 1;

}  // namespace

const DialogTemplate& NewFileDialog() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.name = "newfile";
    d.caption = "Nový soubor";
    d.width = 220;
    d.height = 96;
    d.controls = {
        Panel(997, {6, 6, 150, 84}),
        RadioButton(101, "Použít &šablonu", {14, 14, 138, 12}, kChoiceGroup),
        RadioButton(102, "Vytvořit &základní strukturu", {14, 32, 138, 12}, kChoiceGroup),
        RadioButton(103, "Vytvořit odkaz na &rámce", {14, 50, 138, 12}, kChoiceGroup),
        RadioButton(104, "&Prázdný", {14, 68, 138, 12}, kChoiceGroup),
        PushButton(kIdOk, "OK", {164, 14, 50, 14}),
        PushButton(kIdCancel, "Zrušit", {164, 34, 50, 14}),
    };
    return d;
  }();
  return dialog;
}

DialogValues NewFileValues(const NewFileChoice& choice) {
  DialogValues values;
  for (std::size_t i = 0; i < choice.words.size(); ++i)
    values.SetChecked(static_cast<ControlId>(kFirstChoice + i), choice.words[i] != 0);
  return values;
}

NewFileChoice ReadNewFileValues(const DialogValues& values) {
  NewFileChoice choice;
  for (std::size_t i = 0; i < choice.words.size(); ++i)
    choice.words[i] = values.Checked(static_cast<ControlId>(kFirstChoice + i)) ? 1 : 0;
  return choice;
}

NewFileStart ChosenStart(const NewFileChoice& choice) {
  for (std::size_t i = 0; i < choice.words.size(); ++i)
    if (choice.words[i] != 0) return static_cast<NewFileStart>(i);
  return NewFileStart::Empty;
}

std::optional<NewFileStart> AskNewFile(Platform& platform) {
  NewFileChoice choice;
  // BasicStructure is index 1, so control 102 opens checked.
  choice.words[static_cast<std::size_t>(NewFileStart::BasicStructure)] = 1;
  DialogValues values = NewFileValues(choice);
  if (!platform.RunDialog(NewFileDialog(), values)) return std::nullopt;
  return ChosenStart(ReadNewFileValues(values));
}

}  // namespace vix
