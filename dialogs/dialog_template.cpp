/*
 * Builds control templates and reads and checks the values of a running dialog. Each helper built
 * on Control fills id, kind, label and box, then sets the one extra field its kind uses. For an id
 * with no entry, the DialogValues getters fall back to empty text, unchecked, enabled and -1.
 * CheckRanges, RecordControls and SelectRadio walk a template's controls in order, to validate OK,
 * to order the value record and to apply a radio click to the values.
 */
#include "dialogs/dialog_template.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vix {
namespace {

// Text returns a reference, so a missing id needs a lasting empty string to point at. Characters
// keeps its own static for the same reason.
const std::string kEmpty;

// A whole decimal number; a minus sign only where the range allows it.
std::optional<long> ParseNumber(const std::string& text, long min) {
  if (text.empty()) return std::nullopt;
  size_t i = 0;
  if (text[0] == '-') {
    // A minus sign where min is not negative counts as no number, so OK shows the range message.
    if (min >= 0) return std::nullopt;
    i = 1;
  }
  // At most nine digits keep the value below 2^31, so strtol cannot overflow even where long has
  // 32 bits, and a lone "-" is refused. For example, "-12" with min -50 skips the sign, checks
  // "12" and yields -12.
  if (i == text.size() || text.size() - i > 9) return std::nullopt;
  for (size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
  return std::strtol(text.c_str(), nullptr, 10);
}

std::string RangeMessage(long min, long max) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "Hodnota není v intervalu od %ld do %ld.", min, max);
  return buf;
}

ControlTemplate Control(ControlId id, ControlKind kind, const char* label, Box box) {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.label = label;
  c.x = box.x;
  c.y = box.y;
  c.width = box.width;
  c.height = box.height;
  return c;
}

}  // namespace

const ControlValue* DialogValues::Find(ControlId id) const {
  auto it = values_.find(id);
  return it == values_.end() ? nullptr : &it->second;
}

const std::string& DialogValues::Text(ControlId id) const {
  const ControlValue* v = Find(id);
  return v ? v->text : kEmpty;
}

const std::u32string& DialogValues::Characters(ControlId id) const {
  static const std::u32string kNone;
  const ControlValue* v = Find(id);
  return v ? v->characters : kNone;
}

bool DialogValues::Checked(ControlId id) const {
  const ControlValue* v = Find(id);
  return v && v->checked;
}

bool DialogValues::Enabled(ControlId id) const {
  const ControlValue* v = Find(id);
  // A control without an entry counts as enabled, so CheckRanges still checks numeric fields that
  // the values never touched.
  return !v || v->enabled;
}

long DialogValues::Number(ControlId id) const {
  const std::string& t = Text(id);
  // Empty text gives -1, the value of an empty OptionalNumber. Text that does not start with
  // digits gives strtol's 0.
  if (t.empty()) return -1;
  return std::strtol(t.c_str(), nullptr, 10);
}

ControlTemplate Label(const char* text, Box box, ControlId id) {
  return Control(id, ControlKind::Static, text, box);
}

ControlTemplate TextField(ControlId id, Box box, int capacity) {
  ControlTemplate c = Control(id, ControlKind::Text, "", box);
  c.capacity = capacity;
  return c;
}

ControlTemplate CharacterField(ControlId id, Box box, int capacity) {
  ControlTemplate c = TextField(id, box, capacity);
  c.holds_characters = true;
  return c;
}

ControlTemplate NumberField(ControlId id, Box box, int capacity, long min, long max) {
  ControlTemplate c = Control(id, ControlKind::Number, "", box);
  c.capacity = capacity;
  c.min = min;
  c.max = max;
  return c;
}

ControlTemplate OptionalNumberField(ControlId id, Box box, int capacity, long min, long max) {
  ControlTemplate c = NumberField(id, box, capacity, min, max);
  c.kind = ControlKind::OptionalNumber;
  return c;
}

ControlTemplate ComboBox(ControlId id, Box box, int capacity) {
  ControlTemplate c = Control(id, ControlKind::Combo, "", box);
  c.capacity = capacity;
  return c;
}

ControlTemplate ListBox(ControlId id, Box box) { return Control(id, ControlKind::List, "", box); }

ControlTemplate DropDownList(ControlId id, Box box) {
  return Control(id, ControlKind::DropList, "", box);
}

ControlTemplate BitmapStatic(ControlId id, int bitmap, Box box) {
  ControlTemplate c = Control(id, ControlKind::Bitmap, "", box);
  c.bitmap = bitmap;
  return c;
}

ControlTemplate CheckBox(ControlId id, const char* text, Box box) {
  return Control(id, ControlKind::Check, text, box);
}

ControlTemplate RadioButton(ControlId id, const char* text, Box box, int group) {
  ControlTemplate c = Control(id, ControlKind::Radio, text, box);
  c.group = group;
  return c;
}

ControlTemplate PushButton(ControlId id, const char* text, Box box) {
  return Control(id, ControlKind::Button, text, box);
}

ControlTemplate ColorButton(ControlId id, Box box) {
  return Control(id, ControlKind::ColorButton, "", box);
}

ControlTemplate ImageNameButton(ControlId id, Box box) {
  return Control(id, ControlKind::ImageNameButton, "", box);
}

ControlTemplate Panel(ControlId id, Box box) { return Control(id, ControlKind::Frame, "", box); }

ControlTemplate SunkenPanel(ControlId id, Box box) {
  ControlTemplate c = Panel(id, box);
  c.sunken = true;
  return c;
}

const ControlTemplate* DialogTemplate::FindControl(ControlId id) const {
  // Returns the first match. Labels share kIdLabel, so that id finds only the first label.
  for (const auto& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}

std::optional<RangeRefusal> CheckRanges(const DialogTemplate& dialog, const DialogValues& values) {
  for (const auto& c : dialog.controls) {
    if (c.kind != ControlKind::Number && c.kind != ControlKind::OptionalNumber) continue;
    if (!values.Enabled(c.id)) continue;
    const std::string& text = values.Text(c.id);
    // An empty Number field goes on to ParseNumber, which refuses it. For example, with min 1 and
    // max 50, the text "0" parses to 0, which is below 1, so OK is refused with "od 1 do 50".
    if (text.empty() && c.kind == ControlKind::OptionalNumber) continue;
    auto n = ParseNumber(text, c.min);
    if (!n || *n < c.min || *n > c.max) return RangeRefusal{c.id, RangeMessage(c.min, c.max)};
  }
  return std::nullopt;
}

std::vector<const ControlTemplate*> RecordControls(const DialogTemplate& dialog) {
  static constexpr ControlKind kNoValue[] = {ControlKind::Static, ControlKind::Button,
                                             ControlKind::Frame, ControlKind::Bitmap};
  std::vector<const ControlTemplate*> out;
  // Record ids come first, in record order, and are not filtered by kind; ids without a control
  // are dropped. Controls A, B and C with record {C} give C, A, B.
  for (ControlId id : dialog.record)
    if (const ControlTemplate* c = dialog.FindControl(id)) out.push_back(c);
  for (const ControlTemplate& c : dialog.controls) {
    if (std::ranges::find(kNoValue, c.kind) != std::end(kNoValue)) continue;
    if (std::ranges::find(dialog.record, c.id) == dialog.record.end()) out.push_back(&c);
  }
  return out;
}

void ClearByRightClick(ControlValue& value) {
  // Returns to the default colour and to undefined, so FaceOf shows the default swatch with "-".
  value.color = value.default_color;
  value.text.clear();
  value.defined = false;
}

void SelectRadio(const DialogTemplate& dialog, DialogValues& values, ControlId id) {
  const ControlTemplate* chosen = dialog.FindControl(id);
  if (!chosen) return;
  for (const auto& c : dialog.controls)
    if (c.kind == ControlKind::Radio && c.group == chosen->group)
      values.SetChecked(c.id, c.id == id);
}

}  // namespace vix
