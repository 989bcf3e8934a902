/*
 * Builds "LINKDIAL" once, into a function-local static, and moves a link through DialogValues. The
 * URL combo box is filled from the history, the target comes from the record, and both texts are
 * read back on OK. The two target buttons act only on the values, in `on_click`.
 */
#include "dialogs/link_dialog.h"

#include "platform/platform.h"

namespace vix {
namespace {

constexpr ControlId kUrl = 101, kTarget = 102, kTargetTop = 103, kClearTarget = 104;

}  // namespace

const DialogTemplate& LinkDialog() {
  static const DialogTemplate dialog = [] {
    DialogTemplate d;
    d.name = "LINKDIAL";
    d.caption = "Reference";
    d.width = 250;
    d.height = 96;
    d.controls = {
        Panel(997, {6, 6, 180, 84}),
        Label("&URL:", {12, 12, 60, 8}),
        ComboBox(kUrl, {12, 22, 168, 80}, static_cast<int>(kUrlField)),
        Label("&Target (cílové okno):", {12, 42, 100, 8}),
        TextField(kTarget, {12, 52, 80, 12}, static_cast<int>(kLinkTargetField)),
        PushButton(kTargetTop, "Target=TOP", {12, 70, 76, 14}),
        PushButton(kClearTarget, "Vymazat target", {96, 70, 76, 14}),
        PushButton(kIdOk, "OK", {194, 6, 50, 14}),
        PushButton(kIdCancel, "Zrušit", {194, 24, 50, 14}),
    };
    // Clicks on any other control, OK included, change nothing here.
    d.on_click = [](DialogValues& values, ControlId id, Platform&) {
      if (id == kTargetTop) values.SetText(kTarget, "_top");
      if (id == kClearTarget) values.SetText(kTarget, "");
      // Either button moves the focus to the target field so it can be typed in at once.
      if (id == kTargetTop || id == kClearTarget) values.RequestFocus(kTarget);
    };
    return d;
  }();
  return dialog;
}

DialogValues LinkToValues(const LinkParams& params, const UrlHistory& history) {
  DialogValues values;
  ControlValue& url = values[kUrl];
  // Empty entries are skipped, so the list can be shorter than the history.
  for (const std::string& entry : history.entries)
    if (!entry.empty()) url.items.push_back(entry);
  // The first entry is shown even when it is empty, although the list leaves it out.
  url.text = history.entries.front();
  values.SetText(kTarget, params.target);
  return values;
}

LinkParams LinkFromValues(const DialogValues& values) {
  return {.url = values.Text(kUrl), .target = values.Text(kTarget)};
}

bool EditLink(Platform& platform, LinkParams& params, const UrlHistory& history) {
  DialogValues values = LinkToValues(params, history);
  // All calls share the one static template; only the values are per call.
  if (!platform.RunDialog(LinkDialog(), values)) return false;
  params = LinkFromValues(values);
  return true;
}

}  // namespace vix
