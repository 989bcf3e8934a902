/*
 * Renders a running dialog's state as transcript lines for the `show` and `buttons` settings.
 * ControlLines walks the value record's controls and formats each kind listed in kKinds with its
 * word function, using the transcript's quoting helpers. ButtonLines walks the template for push
 * buttons. Both mark a disabled control with " grey".
 */
#include "frontends/batch/dialog_show.h"

#include <algorithm>
#include <array>

#include "frontends/batch/dialog_answer.h"
#include "frontends/batch/transcript.h"

namespace vix {
namespace {

using ValueWord = std::string (*)(const ControlValue&);

std::string TextWord(const ControlValue& v) { return QuoteCp1250(v.text); }
std::string SwitchWord(const ControlValue& v) { return v.checked ? "on" : "off"; }
std::string ColorButtonWord(const ControlValue& v) {
  return v.defined ? ColorWord(v.color) : "none";
}

struct KindRow {
  ControlKind kind;
  ValueWord word;
  // Only the list kinds and the combo box print their rows after the field line.
  bool rows;  // its rows follow as `item` lines
};

// How each kind of control that holds a value is printed.
constexpr auto kKinds = std::to_array<KindRow>({
    {ControlKind::Text, TextWord, false},
    {ControlKind::Number, TextWord, false},
    {ControlKind::OptionalNumber, TextWord, false},
    {ControlKind::Check, SwitchWord, false},
    {ControlKind::Radio, SwitchWord, false},
    {ControlKind::Combo, TextWord, true},
    {ControlKind::List, TextWord, true},
    {ControlKind::DropList, TextWord, true},
    {ControlKind::ColorButton, ColorButtonWord, false},
    {ControlKind::ImageNameButton, TextWord, false},
});

std::string Grey(const DialogValues& values, ControlId id) {
  return values.Enabled(id) ? "" : " grey";
}

}  // namespace

std::vector<std::string> ControlLines(const DialogTemplate& dialog, const DialogValues& values) {
  std::vector<std::string> lines;
  for (const ControlTemplate* c : RecordControls(dialog)) {
    auto row = std::ranges::find(kKinds, c->kind, &KindRow::kind);
    // Kinds without a row, such as labels, push buttons and frames, print nothing here.
    if (row == kKinds.end()) continue;
    const ControlValue* found = values.Find(c->id);
    // A control with no value yet prints as a default-built ControlValue rather than being
    // skipped.
    const ControlValue v = found ? *found : ControlValue{};
    const std::string id = std::to_string(c->id);
    // A field holding characters is quoted by QuoteCharacters, whatever its kind's word function.
    const std::string word = c->holds_characters ? QuoteCharacters(v.characters) : row->word(v);
    lines.push_back("field " + id + ' ' + word + Grey(values, c->id));
    if (row->rows)
      for (const std::string& item : ListRows(*c, v))
        lines.push_back("item " + id + ' ' + QuoteCp1250(item));
  }
  return lines;
}

std::vector<std::string> ButtonLines(const DialogTemplate& dialog, const DialogValues& values) {
  std::vector<std::string> lines;
  // Every push button is listed, OK and Cancel included, and they come from the template rather
  // than the value record.
  for (const ControlTemplate& c : dialog.controls)
    if (c.kind == ControlKind::Button)
      lines.push_back("button " + std::to_string(c.id) + ' ' + QuoteUtf8(c.label) +
                      Grey(values, c.id));
  return lines;
}

}  // namespace vix
