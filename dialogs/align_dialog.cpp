/*
 * Describes the Align dialog and moves an AlignParams record into and out of its three radio
 * buttons. EditAlign fills dialog values from the record, runs the template, which is built once
 * on first use, and only on OK rebuilds the record from the buttons' checked states.
 */
#include "dialogs/align_dialog.h"

#include "platform/platform.h"

namespace vix {
namespace {

constexpr ControlId kLeft = 101, kCenter = 102, kRight = 103;
constexpr ControlId kPanel = 997;
// All three radios carry this group number, so they form the dialog's single choice.
constexpr int kChoiceGroup = 1;

}  // namespace

const DialogTemplate& AlignDialog() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.name = "Align";
    d.caption = "Zarovnání";
    d.width = 150;
    d.height = 96;
    d.controls = {
        Panel(kPanel, {6, 6, 138, 62}),
        Label("Kam zarovnat", {12, 10, 120, 10}),
        RadioButton(kLeft, "V&levo (standard)", {16, 24, 110, 10}, kChoiceGroup),
        RadioButton(kCenter, "&Střed", {16, 38, 110, 10}, kChoiceGroup),
        RadioButton(kRight, "V&pravo", {16, 52, 110, 10}, kChoiceGroup),
        PushButton(kIdOk, "OK", {20, 76, 50, 14}),
        PushButton(kIdCancel, "Zrušit", {80, 76, 50, 14}),
    };
    return d;
  }();
  return dialog;
}

DialogValues AlignToValues(const AlignParams& params) {
  DialogValues values;
  values.SetChecked(kLeft, params.left);
  values.SetChecked(kCenter, params.center);
  values.SetChecked(kRight, params.right);
  return values;
}

AlignParams AlignFromValues(const DialogValues& values) {
  // Each flag is read on its own, so the record holds whatever checked states the run returned,
  // with no check that exactly one is set.
  return {.left = values.Checked(kLeft),
          .center = values.Checked(kCenter),
          .right = values.Checked(kRight)};
}

bool EditAlign(Platform& platform, AlignParams& params) {
  DialogValues values = AlignToValues(params);
  if (!platform.RunDialog(AlignDialog(), values)) return false;
  params = AlignFromValues(values);
  return true;
}

}  // namespace vix
