#include "dialogs/align_dialog.h"

#include "platform/platform.h"

namespace vix {
namespace {

constexpr ControlId kLeft = 101, kCenter = 102, kRight = 103;
constexpr ControlId kPanel = 997;
constexpr int kChoiceGroup = 1;

ControlTemplate Control(ControlId id, ControlKind kind, const char* label, int x, int y,
                        int width, int height) {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.label = label;
  c.x = x;
  c.y = y;
  c.width = width;
  c.height = height;
  return c;
}

ControlTemplate Choice(ControlId id, const char* label, int y) {
  ControlTemplate c = Control(id, ControlKind::Radio, label, 16, y, 110, 10);
  c.group = kChoiceGroup;
  return c;
}

}  // namespace

const DialogTemplate& AlignDialog() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.name = "Align";
    d.caption = "Zarovnání";
    d.width = 150;
    d.height = 96;
    d.controls = {
        Control(kPanel, ControlKind::Frame, "", 6, 6, 138, 62),
        Control(0, ControlKind::Static, "Kam zarovnat", 12, 10, 120, 10),
        Choice(kLeft, "V&levo (standard)", 24),
        Choice(kCenter, "&Střed", 38),
        Choice(kRight, "V&pravo", 52),
        Control(kIdOk, ControlKind::Button, "OK", 20, 76, 50, 14),
        Control(kIdCancel, ControlKind::Button, "Storno", 80, 76, 50, 14),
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
  return {.left = values.Checked(kLeft), .center = values.Checked(kCenter),
          .right = values.Checked(kRight)};
}

bool EditAlign(Platform& platform, AlignParams& params) {
  DialogValues values = AlignToValues(params);
  if (!platform.RunDialog(AlignDialog(), values)) return false;
  params = AlignFromValues(values);
  return true;
}

}  // namespace vix
