#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform_types.h"

namespace vix {

class Platform;

using ControlId = std::uint16_t;
constexpr ControlId kIdOk = 1;
constexpr ControlId kIdCancel = 2;

enum class ControlKind {
  Static,          // a label
  Text,            // text field of `capacity` bytes (capacity - 1 characters)
  Number,          // numeric field, empty text refused
  OptionalNumber,  // numeric field, empty text yields -1
  Check,
  Radio,            // radio button; `group` ties a set together
  Combo,            // text field with a drop-down list of `items`
  List,             // list box, one choice
  DropList,         // drop-down list without a text field, one choice
  Button,           // push button; OK is kIdOk, Cancel kIdCancel
  Frame,            // framed grey panel (raised or sunken)
  ColorButton,      // colour swatch opening the colour picker
  ImageNameButton,  // picture name opening the image file dialog
  Bitmap,           // static picture: bitmap resource `bitmap`, unstretched
};

// One control of a dialog template. Geometry is in dialog units.
struct ControlTemplate {
  ControlId id = 0;
  ControlKind kind = ControlKind::Static;
  std::string label;  // UTF-8
  int x = 0, y = 0, width = 0, height = 0;
  int capacity = 0;  // Text / Combo: bytes including the NUL
  // Text: the field holds any character, in ControlValue::characters, and
  // its capacity counts characters (a search text is searched in documents
  // of either encoding).
  bool holds_characters = false;
  long min = 0, max = 0;           // Number / OptionalNumber
  int group = 0;                   // Radio
  bool sunken = false;             // Frame
  int bitmap = 0;                  // Bitmap: resource number
  std::vector<std::string> items;  // Combo / List fixed choices (UTF-8)
};

// The live state of one control while a dialog runs. Texts are cp1250,
// because they go into documents or are searched in them.
struct ControlValue {
  std::string text;
  std::u32string characters;  // instead of `text` where the template holds characters
  bool checked = false;
  int selected = -1;               // List / DropList / Combo: chosen index
  std::vector<std::string> items;  // Combo history / List rows (cp1250)
  bool enabled = true;
  Rgb color = 0;          // ColorButton
  Rgb default_color = 0;  // ColorButton: shown while not defined
  bool defined = false;   // ColorButton / ImageNameButton
};

// The values of all controls of a running dialog, keyed by control id.
class DialogValues {
 public:
  ControlValue& operator[](ControlId id) { return values_[id]; }
  const ControlValue* Find(ControlId id) const;
  bool Has(ControlId id) const { return values_.count(id) != 0; }

  const std::string& Text(ControlId id) const;
  void SetText(ControlId id, std::string text) { values_[id].text = std::move(text); }
  const std::u32string& Characters(ControlId id) const;
  void SetCharacters(ControlId id, std::u32string text) {
    values_[id].characters = std::move(text);
  }
  bool Checked(ControlId id) const;
  void SetChecked(ControlId id, bool on) { values_[id].checked = on; }
  // A numeric field's value: its text as a number, -1 when empty.
  long Number(ControlId id) const;
  void SetNumber(ControlId id, long n) { values_[id].text = std::to_string(n); }
  void Enable(ControlId id, bool on) { values_[id].enabled = on; }
  bool Enabled(ControlId id) const;

  const std::map<ControlId, ControlValue>& All() const { return values_; }

  // A rule that wants the user to go on in a field asks for the focus; the
  // desktop dialog moves it there after the rule ran.
  void RequestFocus(ControlId id) { focus_request_ = id; }
  std::optional<ControlId> TakeFocusRequest() {
    return std::exchange(focus_request_, std::nullopt);
  }

 private:
  std::map<ControlId, ControlValue> values_;
  std::optional<ControlId> focus_request_;
};

// A dialog = template + rules. The platform renders the template, applies
// the user's changes to DialogValues, calls `on_change` after each change
// and `on_click` for buttons other than OK and Cancel, and closes on OK only
// when `CheckRanges` finds nothing to refuse.
struct DialogTemplate {
  std::string name;     // resource name as the program knows it ("LINKDIAL")
  std::string caption;  // UTF-8
  int width = 0, height = 0;
  // In creation order, which is the order of the value record's fields
  // unless `record` gives that order.
  std::vector<ControlTemplate> controls;
  // The value record's controls in the record's order, where it differs from
  // the order of `controls`; the controls it leaves out follow in template
  // order.
  std::vector<ControlId> record;
  std::function<void(DialogValues&, ControlId changed)> on_change;
  std::function<void(DialogValues&, ControlId clicked, Platform&)> on_click;
  // Extra check run on OK after the range checks; a message refuses OK.
  std::function<std::optional<std::string>(const DialogValues&)> on_ok;

  const ControlTemplate* FindControl(ControlId id) const;
};

// A control's place and size in dialog units.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

// Labels carry no value, so they share one id unless something names them.
constexpr ControlId kIdLabel = 0xFFFF;

// One helper per kind of control, so that a template is a list of one call
// per control. Texts are UTF-8; "&" marks the mnemonic.
ControlTemplate Label(const char* text, Box box, ControlId id = kIdLabel);
ControlTemplate TextField(ControlId id, Box box, int capacity);
// A text field that holds characters (ControlTemplate::holds_characters).
ControlTemplate CharacterField(ControlId id, Box box, int capacity);
// A numeric field whose empty text is refused on OK.
ControlTemplate NumberField(ControlId id, Box box, int capacity, long min, long max);
// A numeric field that may stay empty (its number is then -1); it opens
// empty whatever the record holds, so its caller fills nothing in.
ControlTemplate OptionalNumberField(ControlId id, Box box, int capacity, long min, long max);
ControlTemplate CheckBox(ControlId id, const char* text, Box box);
ControlTemplate RadioButton(ControlId id, const char* text, Box box, int group);
ControlTemplate PushButton(ControlId id, const char* text, Box box);
ControlTemplate ComboBox(ControlId id, Box box, int capacity);
ControlTemplate ListBox(ControlId id, Box box);
ControlTemplate DropDownList(ControlId id, Box box);
ControlTemplate ColorButton(ControlId id, Box box);
ControlTemplate ImageNameButton(ControlId id, Box box);
// A picture from the program's bitmaps (resources/dialog_bitmaps.h).
ControlTemplate BitmapStatic(ControlId id, int bitmap, Box box);
// A raised grey panel under the controls it frames, or a sunken one.
ControlTemplate Panel(ControlId id, Box box);
ControlTemplate SunkenPanel(ControlId id, Box box);

// The refusal of a numeric range check: the field and the message text.
struct RangeRefusal {
  ControlId id;
  std::string message;  // UTF-8, shown with caption "Validator"
};

// Checks every numeric field as OK does; the first refusal or nothing.
std::optional<RangeRefusal> CheckRanges(const DialogTemplate& dialog, const DialogValues& values);

// A right click on a ColorButton (back to its default colour, undefined) or
// an ImageNameButton (no picture): how a dialog drops a value.
void ClearByRightClick(ControlValue& value);

// The controls of the value record, record order first (see `record`),
// then the rest in template order; labels, push buttons, panels and
// pictures hold no value and are left out.
std::vector<const ControlTemplate*> RecordControls(const DialogTemplate& dialog);

// Switches a radio button on and the other buttons of its group off.
void SelectRadio(const DialogTemplate& dialog, DialogValues& values, ControlId id);

constexpr const char* kValidatorCaption = "Validator";

}  // namespace vix
