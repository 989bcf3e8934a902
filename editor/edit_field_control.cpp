/*
 * Edits the text of a single-line dialog field for typed characters and pastes. Both go through
 * ReplaceSelection, which accepts either order of the selection ends and cuts the insert to the
 * room the capacity leaves, then through Wrap, which runs only when the wrap setting is on and
 * leaves an empty selection at sel_end.
 */
#include "editor/edit_field_control.h"

#include <algorithm>

#include "editor/wrap_breaks.h"

namespace vix {
namespace {

// Replaces the selection with as much of `insert` as the capacity allows;
// the caret ends after it.
void ReplaceSelection(EditFieldState& field, std::string_view insert) {
  const std::size_t start = std::min({field.sel_start, field.sel_end, field.text.size()});
  const std::size_t end = std::min(std::max(field.sel_start, field.sel_end), field.text.size());
  const std::size_t kept = field.text.size() - (end - start);
  // Example: capacity 255, 250 characters with 2 selected leaves kept 248 and room 7; once kept
  // reaches capacity, room is 0 and nothing goes in.
  const std::size_t room = field.capacity > kept ? field.capacity - kept : 0;
  insert = insert.substr(0, room);
  field.text.replace(start, end - start, insert);
  field.sel_start = field.sel_end = start + insert.size();
}

void Wrap(EditFieldState& field, const AppSettings& settings) {
  if (!settings.wrap_text) return;
  WrapEditField(field.text, field.sel_end, field.capacity);
  // Wrapping leaves the selection empty at sel_end.
  field.sel_start = field.sel_end;
}

}  // namespace

bool EditFieldTyped(EditFieldState& field, char c, const TypedCharTranslator& translate,
                    const AppSettings& settings) {
  if (translate) {
    const std::optional<char> translated = translate(c);
    if (!translated) return false;
    c = *translated;
  }
  const std::string before = field.text;
  ReplaceSelection(field, std::string_view(&c, 1));
  Wrap(field, settings);
  // Compared with a copy because a full field or a character the translator swallows leaves the
  // text as it was.
  return field.text != before;
}

void EditFieldPasted(EditFieldState& field, std::string_view clipboard,
                     const AppSettings& settings) {
  ReplaceSelection(field, clipboard);
  Wrap(field, settings);
}

}  // namespace vix
