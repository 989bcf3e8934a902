/*
 * Builds the About box template once, on the first call, in a function-local static, and returns
 * that same template on every later call; its three labels take the product name, the version and
 * a description.
 */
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
        Label(kProductName, {10, 12, 160, 10}, 101),
        Label(kProductVersion, {10, 26, 160, 10}, 102),
        Label("Editor zdrojového textu HTML", {10, 40, 160, 10}, 103),
        PushButton(kIdOk, "OK", {65, 66, 50, 14}),
    };
    return d;
  }();
  return dialog;
}

}  // namespace vix
