#include "dialogs/about_dialog.h"

namespace vix {

const DialogTemplate& AboutDialog() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.name = "About";
    d.caption = "O programu";
    d.width = 180;
    d.height = 90;
    d.controls = {
        {.id = 101, .kind = ControlKind::Static, .label = kProductName, .x = 10, .y = 12, .width = 160, .height = 10},
        {.id = 102, .kind = ControlKind::Static, .label = kProductVersion, .x = 10, .y = 26, .width = 160, .height = 10},
        {.id = 103, .kind = ControlKind::Static, .label = "Editor zdrojového textu HTML", .x = 10, .y = 40, .width = 160, .height = 10},
        {.id = kIdOk, .kind = ControlKind::Button, .label = "OK", .x = 65, .y = 66, .width = 50, .height = 14},
    };
    return d;
  }();
  return dialog;
}

}  // namespace vix
