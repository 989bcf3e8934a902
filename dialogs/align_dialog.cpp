#include "dialogs/align_dialog.h"

#include "platform/platform.h"

namespace vix {
namespace {

constexpr ControlId kLeft = 101, kCenter = 102, kRight = 103;
constexpr ControlId kPanel = 997;
constexpr int kChoiceGroup = 1;
constexpr ControlId kLabel = 0xFFFF;  // labels carry no value

}  // namespace

const DialogTemplate& AlignDialog() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.name = "Align";
    d.caption = "Zarovnání";
    d.width = 150;
    d.height = 96;
    d.controls = {
        {.id = kPanel, .kind = ControlKind::Frame, .x = 6, .y = 6, .width = 138, .height = 62},
        {.id = kLabel,
         .kind = ControlKind::Static,
         .label = "Kam zarovnat",
         .x = 12,
         .y = 10,
         .width = 120,
         .height = 10},
        {.id = kLeft,
         .kind = ControlKind::Radio,
         .label = "V&levo (standard)",
         .x = 16,
         .y = 24,
         .width = 110,
         .height = 10,
         .group = kChoiceGroup},
        {.id = kCenter,
         .kind = ControlKind::Radio,
         .label = "&Střed",
         .x = 16,
         .y = 38,
         .width = 110,
         .height = 10,
         .group = kChoiceGroup},
        {.id = kRight,
         .kind = ControlKind::Radio,
         .label = "V&pravo",
         .x = 16,
         .y = 52,
         .width = 110,
         .height = 10,
         .group = kChoiceGroup},
        {.id = kIdOk,
         .kind = ControlKind::Button,
         .label = "OK",
         .x = 20,
         .y = 76,
         .width = 50,
         .height = 14},
        {.id = kIdCancel,
         .kind = ControlKind::Button,
         .label = "Zrušit",
         .x = 80,
         .y = 76,
         .width = 50,
         .height = 14},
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
