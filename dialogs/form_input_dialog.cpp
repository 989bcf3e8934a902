#include "dialogs/form_input_dialog.h"

#include "platform/platform.h"

namespace vix {
namespace {

constexpr ControlId kName = 101, kWidth = 102, kMaxLength = 103, kValue = 104, kHelp = 105;
constexpr ControlId kPanel = 997;
constexpr int kNameCapacity = 21, kValueCapacity = 21, kHelpCapacity = 81;
constexpr int kWidthCapacity = 4;      // three digits
constexpr int kMaxLengthCapacity = 5;  // four, so that the top of the range can be typed
constexpr long kMaxWidth = 200, kMaxMaxLength = 1000;

// OK only while the input has a name.
void EnableOk(DialogValues& values) { values.Enable(kIdOk, !values.Text(kName).empty()); }

DialogTemplate MakeFormInputDialog() {
  DialogTemplate d;
  d.name = "FormInput";
  d.caption = "Textový vstup formuláře";
  d.width = 250;
  d.height = 118;
  d.controls = {
      Panel(kPanel, {6, 6, 238, 84}),
      Label("&Označení:", {12, 14, 96, 8}),
      TextField(kName, {112, 12, 90, 12}, kNameCapacity),
      Label("Šíř&ka:", {12, 30, 96, 8}),
      OptionalNumberField(kWidth, {112, 28, 24, 12}, kWidthCapacity, 1, kMaxWidth),
      Label("&Maximální počet znaků:", {12, 46, 96, 8}),
      OptionalNumberField(kMaxLength, {112, 44, 30, 12}, kMaxLengthCapacity, 1, kMaxMaxLength),
      Label("&Předdefinovaná hodnota:", {12, 62, 96, 8}),
      TextField(kValue, {112, 60, 90, 12}, kValueCapacity),
      Label("&Nápověda:", {12, 78, 96, 8}),
      TextField(kHelp, {112, 76, 126, 12}, kHelpCapacity),
      PushButton(kIdOk, "OK", {60, 98, 50, 14}),
      PushButton(kIdCancel, "Zrušit", {130, 98, 50, 14}),
  };
  d.on_change = [](DialogValues& values, ControlId) { EnableOk(values); };
  return d;
}

}  // namespace

const DialogTemplate& FormInputDialog() {
  static const DialogTemplate dialog = MakeFormInputDialog();
  return dialog;
}

// The numeric fields open empty whatever the record holds, as every
// optional numeric field does, so they are not filled in.
DialogValues FormInputToValues(const FormInputParams& params) {
  DialogValues values;
  values.SetText(kName, params.name);
  values.SetText(kValue, params.value);
  values.SetText(kHelp, params.help);
  EnableOk(values);
  return values;
}

FormInputParams FormInputFromValues(const DialogValues& values) {
  return {.name = values.Text(kName),
          .width = static_cast<std::int32_t>(values.Number(kWidth)),
          .max_length = static_cast<std::int32_t>(values.Number(kMaxLength)),
          .value = values.Text(kValue),
          .help = values.Text(kHelp)};
}

bool EditFormInput(Platform& platform, FormInputParams& params) {
  const DialogTemplate& dialog = FormInputDialog();
  DialogValues values = FormInputToValues(params);
  if (!platform.RunDialog(dialog, values)) return false;
  // What OK would refuse never reaches the document.
  if (values.Text(kName).empty() || CheckRanges(dialog, values)) return false;
  params = FormInputFromValues(values);
  return true;
}

}  // namespace vix
