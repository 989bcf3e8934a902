/*
 * Switches a document between cp1250 and UTF-8. Characters shown as escaped bytes block the
 * switch: the first is selected and scrolled into view with a message. So does a converted text
 * longer than kMaxTextLength. Otherwise the converted text, the new encoding and the modified flag
 * go to the observer as one edit.
 */
#include "editor/encoding_switch.h"

#include <algorithm>
#include <string>

#include "editor/byte_escape.h"
#include "editor/document_characters.h"
#include "editor/document_window.h"
#include "editor/text_view.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr const char* kSwitchCaption = "Změna kódování";

const char* NameOf(TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 ? "UTF-8" : "cp1250";
}

void Refuse(DocumentWindow& doc, const std::string& text) {
  doc.platform().ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kSwitchCaption, text);
}

}  // namespace

bool SwitchEncoding(TextView& view) {
  DocumentWindow& doc = view.Document();
  const TextEncoding from = doc.Encoding().text;
  const TextEncoding to = from == TextEncoding::Utf8 ? TextEncoding::Cp1250 : TextEncoding::Utf8;
  const DocText& text = doc.Characters();
  // Searched in the current characters, before anything is converted or changed, so a refusal
  // leaves the document untouched.
  const auto escaped = std::ranges::find_if(text, IsEscapedByte);
  if (escaped != text.end()) {
    const auto pos = static_cast<std::uint16_t>(escaped - text.begin());
    // The offending character is selected so the message can point at it.
    doc.SetSelection(pos, static_cast<std::uint16_t>(pos + 1));
    view.ScrollCaretIntoView();
    Refuse(doc, std::string("Dokument obsahuje bajty, které v kódování ") + NameOf(from) +
                    " neznamenají žádný znak (první je označen). Kódování " + NameOf(to) +
                    " je nelze zapsat; změna se neprovede.");
    return false;
  }
  const DocText converted = ToDocumentCharacters(DocTextView(text), to);
  if (converted.size() > kMaxTextLength) {
    Refuse(doc, std::string("Po převodu znaků, které kódování ") + NameOf(to) +
                    " nezná, na odkazy &#...; by byl dokument delší než " +
                    std::to_string(kMaxTextLength) + " znaků; změna se neprovede.");
    return false;
  }
  // One outer edit, so the text replacement and SetModified reach the observer together.
  doc.BeginEdit();
  // An unchanged text is not replaced, which keeps the selection.
  if (converted != text) {
    // The caret is clamped to the converted length, and the selection collapses onto it.
    const std::uint16_t caret = std::min<std::uint16_t>(doc.SelStart(), converted.size());
    doc.ReplaceText(converted, caret, caret);
  }
  // The new encoding is written without a byte-order mark.
  doc.SetEncoding({to, false});
  doc.SetModified();
  doc.EndEdit();
  return true;
}

}  // namespace vix
