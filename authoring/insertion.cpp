/*
 * Implements the insertion primitives. Each one uses RoomFor to check that the whole change fits
 * before any text changes, inserts at a collapsed caret, and places the caret from the saved
 * selection start. WrapInTag and InsertOpeningTag share Wrap, which differs only in whether an
 * empty selection gets a closing tag.
 */
#include "authoring/insertion.h"

#include <algorithm>
#include <string>

#include "editor/document_window.h"
#include "platform/platform.h"

namespace vix {
namespace {

enum class Closing { Always, OnlyAroundSelection };

std::string OpeningTag(std::string_view name) { return "<" + std::string(name) + ">"; }
std::string ClosingTag(std::string_view name) { return "</" + std::string(name) + ">"; }

void PlaceCaret(DocumentWindow& doc, std::size_t pos) {
  const auto p = static_cast<std::uint16_t>(pos);
  doc.SetSelection(p, p);
}

// The closing tag goes at e + length because the opening tag has already moved the selection end.
// For selection 10..14 and name "B", "<B>" lands at 10 and "</B>" at 17. The caret ends at 13
// minus the back-off, clamped to the tag's length.
bool Wrap(DocumentWindow* doc, std::string_view name, std::uint8_t back_off, Closing closing) {
  if (!doc) return false;
  const std::uint16_t s = doc->SelStart(), e = doc->SelEnd();
  const bool close = closing == Closing::Always || s != e;
  const std::string open_tag = OpeningTag(name);
  const std::string close_tag = close ? ClosingTag(name) : std::string();
  if (!RoomFor(*doc, open_tag.size() + close_tag.size())) return false;
  const std::size_t length = open_tag.size();
  PlaceCaret(*doc, s);
  InsertLiteral(doc, open_tag, 0);
  if (close) {
    PlaceCaret(*doc, e + length);
    InsertLiteral(doc, close_tag, 0);
  }
  PlaceCaret(*doc, s + length - std::min<std::size_t>(back_off, length));
  return true;
}

}  // namespace

bool RoomFor(DocumentWindow& doc, std::size_t extra) {
  if (doc.GetTextLength() + extra <= kMaxTextLength) return true;
  doc.platform().Beep();
  return false;
}

bool InsertLiteral(DocumentWindow* doc, std::string_view text, std::uint8_t back_off) {
  if (text.empty() || !doc) return false;
  if (!RoomFor(*doc, text.size())) return false;
  const std::uint16_t s = doc->SelStart();
  // The selection is collapsed to its start before inserting, so the text goes in there.
  PlaceCaret(*doc, s);
  doc->InsertText(text);
  // A back-off longer than the text puts the caret before it.
  const std::size_t end = s + text.size();
  // Clamping keeps the unsigned position from going below zero: at position 0, text "ab" with
  // back-off 5 leaves the caret at 0.
  PlaceCaret(*doc, end - std::min<std::size_t>(back_off, end));
  return true;
}

bool WrapInTag(DocumentWindow* doc, std::string_view name, std::uint8_t back_off) {
  return Wrap(doc, name, back_off, Closing::Always);
}

bool InsertOpeningTag(DocumentWindow* doc, std::string_view name, std::uint8_t back_off) {
  return Wrap(doc, name, back_off, Closing::OnlyAroundSelection);
}

void StepCaretRight(DocumentWindow* doc) {
  if (!doc) return;
  doc->SetSelection(static_cast<std::uint16_t>(doc->SelStart() + 1),
                    static_cast<std::uint16_t>(doc->SelEnd() + 1));
}

void StepCaretLeft(DocumentWindow* doc) {
  // At 0 the unsigned start would wrap around, so the step is skipped.
  if (!doc || doc->SelStart() == 0) return;
  doc->SetSelection(static_cast<std::uint16_t>(doc->SelStart() - 1),
                    static_cast<std::uint16_t>(doc->SelEnd() - 1));
}

}  // namespace vix
