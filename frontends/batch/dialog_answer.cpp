/*
 * Turns a `dialog` directive into a queued answer and plays each of its settings into a running
 * dialog as a user would. kKinds ties each listed control kind to a setter that writes the value
 * record. ApplySetting looks the control up, checks that it exists and is enabled, then runs
 * either Click or the kind's setter, and afterwards gives the dialog its on_change or on_click
 * reaction. Every refusal becomes a ScriptError that carries the directive's line and names the
 * dialog, the control, its kind word and the kind of value.
 */
#include "frontends/batch/dialog_answer.h"

#include <algorithm>
#include <array>

#include "dialogs/image_name_button.h"
#include "editor/codepage.h"
#include "platform/platform.h"
#include "tools/color_text.h"

namespace vix {
namespace {

using Setter = bool (*)(const ControlTemplate&, ControlValue&, const DialogSetting&);

// A text field keeps what fits its capacity, as typing into it would.
bool SetFieldCharacters(const ControlTemplate& c, ControlValue& v, const DialogSetting& s) {
  // Only text, number and empty settings reach a characters field; a colour, a click or any other
  // kind is refused before anything is written.
  if (s.kind != SettingKind::Text && s.kind != SettingKind::Number && s.kind != SettingKind::Empty)
    return false;
  v.characters = s.characters;
  if (s.kind == SettingKind::Number)
    for (char digit : std::to_string(s.number)) v.characters += static_cast<char32_t>(digit);
  // A positive capacity keeps at most capacity - 1 characters, so with capacity 5 the text
  // "abcdef" is cut to "abcd". A capacity of zero or less sets no limit.
  if (c.capacity > 0 && v.characters.size() > std::size_t(c.capacity - 1))
    v.characters.resize(c.capacity - 1);
  return true;
}

bool SetFieldText(const ControlTemplate& c, ControlValue& v, const DialogSetting& s) {
  // A field that holds characters takes the same setting as characters instead of as text.
  if (c.holds_characters) return SetFieldCharacters(c, v, s);
  if (s.kind == SettingKind::Text)
    v.text = s.text;
  else if (s.kind == SettingKind::Number)
    v.text = std::to_string(s.number);
  else if (s.kind == SettingKind::Empty)
    v.text.clear();
  else
    return false;
  // This is the same cut as for characters: capacity 4 and the number 12345 leave "123".
  if (c.capacity > 0 && v.text.size() > std::size_t(c.capacity - 1)) v.text.resize(c.capacity - 1);
  return true;
}

bool SetSwitch(const ControlTemplate&, ControlValue& v, const DialogSetting& s) {
  // Only the numbers 0 and 1 switch a control, off and on; 2 or a text is refused.
  if (s.kind != SettingKind::Number || (s.number != 0 && s.number != 1)) return false;
  v.checked = s.number == 1;
  return true;
}

// A list row is chosen by its index or by its text; the list's text is
// then the chosen row's.
bool SetListChoice(const ControlTemplate& c, ControlValue& v, const DialogSetting& s) {
  const std::vector<std::string> rows = ListRows(c, v);
  long index = -1;
  if (s.kind == SettingKind::Number) {
    index = s.number;
  } else if (s.kind == SettingKind::Text) {
    // When rows repeat, the first match wins. A setting of any other kind leaves index at -1 and
    // is refused.
    auto it = std::find(rows.begin(), rows.end(), s.text);
    index = it == rows.end() ? -1 : long(it - rows.begin());
  }
  // With rows {"a", "b"}, the number 1 or the text "b" selects row 1. The number 2 or an unknown
  // text is refused and leaves the value untouched.
  if (index < 0 || index >= long(rows.size())) return false;
  v.selected = int(index);
  v.text = rows[std::size_t(index)];
  return true;
}

bool SetColorButton(const ControlTemplate&, ControlValue& v, const DialogSetting& s) {
  // A colour also writes its text form and marks the button as holding a colour; a right click is
  // handed to ClearByRightClick.
  if (s.kind == SettingKind::Color) {
    v.color = s.color;
    v.text = ColorText(s.color);
    v.defined = true;
  } else if (s.kind == SettingKind::RightClick) {
    ClearByRightClick(v);
  } else {
    return false;
  }
  return true;
}

bool SetPictureName(const ControlTemplate&, ControlValue& v, const DialogSetting& s) {
  if (s.kind == SettingKind::Text)
    SetImageName(v, s.text);
  else if (s.kind == SettingKind::RightClick)
    ClearByRightClick(v);
  else
    return false;
  return true;
}

// Each row pairs a control kind with the word used for it in refusal messages and the setter that
// writes a setting into its value.
struct KindRow {
  ControlKind kind;
  const char* word;
  Setter setter;  // null: a control that takes no value
};

// How a setting reaches each kind of control.
constexpr auto kKinds = std::to_array<KindRow>({
    {ControlKind::Static, "label", nullptr},
    {ControlKind::Text, "text field", SetFieldText},
    {ControlKind::Number, "numeric field", SetFieldText},
    {ControlKind::OptionalNumber, "numeric field", SetFieldText},
    {ControlKind::Check, "check box", SetSwitch},
    {ControlKind::Radio, "radio button", SetSwitch},
    {ControlKind::Combo, "combo box", SetFieldText},
    {ControlKind::List, "list box", SetListChoice},
    {ControlKind::DropList, "drop-down list", SetListChoice},
    {ControlKind::Button, "button", nullptr},
    {ControlKind::Frame, "frame", nullptr},
    {ControlKind::ColorButton, "ColorButton", SetColorButton},
    {ControlKind::ImageNameButton, "ImageNameButton", SetPictureName},
    {ControlKind::Bitmap, "picture", nullptr},
});

// The kind must be listed in kKinds; the first row with it is returned.
const KindRow& RowOf(ControlKind kind) {
  return *std::find_if(kKinds.begin(), kKinds.end(),
                       [&](const KindRow& r) { return r.kind == kind; });
}

// The array is indexed by the setting kind's underlying value, so kWords follows SettingKind's
// order. .at throws std::out_of_range for a kind past the eighth.
std::string ValueWord(const DialogSetting& s) {
  static constexpr std::array<const char*, 8> kWords = {
      "a text",        "a number", "an empty value", "a colour",
      "a right click", "a click",  "show",           "buttons"};
  return kWords.at(static_cast<std::size_t>(s.kind));
}

// A click on OK or Cancel as a setting falls through to Click's final else and is refused; the
// answer's ok flag names the closing button instead.
bool EndsDialog(ControlId id) { return id == kIdOk || id == kIdCancel; }

// A click: switches change, buttons of every kind run the dialog's click rule.
bool Click(const DialogTemplate& dialog, DialogValues& values, ControlId id, Platform& platform) {
  // The control must exist; ApplySetting checks that before calling here.
  ControlKind kind = dialog.FindControl(id)->kind;
  if (kind == ControlKind::Check) {
    values.SetChecked(id, !values.Checked(id));
  } else if (kind == ControlKind::Radio) {
    SelectRadio(dialog, values, id);
  } else if ((kind == ControlKind::Button && !EndsDialog(id)) || kind == ControlKind::ColorButton ||
             kind == ControlKind::ImageNameButton) {
    // A button runs only on_click and returns before on_change, which only the two switch kinds
    // get from a click.
    if (dialog.on_click) dialog.on_click(values, id, platform);
    return true;
  } else {
    return false;
  }
  if (dialog.on_change) dialog.on_change(values, id);
  return true;
}

}  // namespace

std::vector<std::string> ListRows(const ControlTemplate& c, const ControlValue& v) {
  // The values' own rows win over the template's choices. The template's UTF-8 items are converted
  // to cp1250 again on each call.
  if (!v.items.empty()) return v.items;
  std::vector<std::string> rows;
  for (const auto& item : c.items) rows.push_back(Utf8ToCp1250WithReferences(item));
  return rows;
}

DialogAnswer MakeDialogAnswer(const Directive& d) {
  DialogAnswer answer;
  answer.line = d.line;
  answer.name = d.Text(0);
  // Argument 0 is the dialog name and the last argument is the closing button, so with four
  // arguments only 1 and 2 become settings, in order.
  for (std::size_t i = 1; i + 1 < d.Count(); ++i) {
    if (d.Is(i, "show"))
      answer.settings.push_back({.kind = SettingKind::Show});
    else if (d.Is(i, "buttons"))
      answer.settings.push_back({.kind = SettingKind::Buttons});
    else
      answer.settings.push_back(d.arguments[i].setting);
  }
  // Any last word but ok counts as cancel.
  answer.ok = d.Is(d.Count() - 1, "ok");
  return answer;
}

void ApplySetting(const DialogTemplate& dialog, DialogValues& values, const DialogSetting& s,
                  Platform& platform, int line) {
  std::string control = "dialog " + dialog.name + ": control " + std::to_string(s.id);
  const ControlTemplate* c = dialog.FindControl(s.id);
  if (!c)
    throw ScriptError(line, "dialog " + dialog.name + " has no control " + std::to_string(s.id));
  // Existence is checked before enabled state, and both before the value, so a missing or disabled
  // control is reported ahead of any refusal.
  if (!values.Enabled(s.id)) throw ScriptError(line, control + " is disabled");
  const KindRow& row = RowOf(c->kind);
  std::string refusal = control + " (" + row.word + ") cannot take " + ValueWord(s);
  // A click bypasses the kind's setter; Click itself decides whether the control can be clicked.
  if (s.kind == SettingKind::Click) {
    if (!Click(dialog, values, s.id, platform)) throw ScriptError(line, refusal);
    return;
  }
  // A kind with no setter, such as a label, button, frame or picture, refuses every value. Each
  // setter refuses before writing, so a refused setting leaves the value as it was.
  if (!row.setter || !row.setter(*c, values[s.id], s)) throw ScriptError(line, refusal);
  // A radio button set on goes through SelectRadio just as a click would; setting it off does not.
  if (c->kind == ControlKind::Radio && values.Checked(s.id)) SelectRadio(dialog, values, s.id);
  // on_change follows every accepted setting, after the radio handling, so it sees the final
  // state.
  if (dialog.on_change) dialog.on_change(values, s.id);
}

}  // namespace vix
