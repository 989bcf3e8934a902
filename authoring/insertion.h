#pragma once
#include <cstdint>
#include <string_view>

namespace vix {

class DocumentWindow;

// The three ways an authoring command writes into a document, and the caret
// steps that place the caret afterwards. Each takes the active document;
// nullptr (no document has the focus) does nothing.
//
// Back-off counts characters back from the end of the text just inserted:
// 0 leaves the caret after it; one longer than the text puts the caret that
// much before it (never before the start of the document).
//
// An insertion that would grow the text beyond kMaxTextLength is refused as
// a whole with one beep: the text and the selection stay as they were and
// the operation returns false. A wrap whose closing tag would not fit is
// refused too, so no lone opening tag is ever left behind.

// Inserts `text` at the start of the selection; the selected text stays,
// unselected, behind it.
bool InsertLiteral(DocumentWindow* doc, std::string_view text, std::uint8_t back_off);

// Puts "<NAME>" before and "</NAME>" after the selection; the caret ends
// `back_off` characters before the end of the opening tag.
bool WrapInTag(DocumentWindow* doc, std::string_view name, std::uint8_t back_off);

// As WrapInTag, but the closing tag only when the selection was not empty
// (for tags whose end is optional).
bool InsertOpeningTag(DocumentWindow* doc, std::string_view name, std::uint8_t back_off);

// Moves both ends of the selection one character forward.
void StepCaretRight(DocumentWindow* doc);
// Moves both ends one character back, unless the selection starts at 0.
void StepCaretLeft(DocumentWindow* doc);

// True when `extra` more characters fit the document; beeps when not. For
// commands made of several insertions that must succeed or fail together.
bool RoomFor(DocumentWindow& doc, std::size_t extra);

}  // namespace vix
