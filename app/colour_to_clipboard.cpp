/*
 * Lets the user pick a colour and puts the colour's text on the clipboard. When the caret sits on
 * a colour token, that token's colour seeds the picker and the token is then overwritten with the
 * chosen text. TokenUnderCaret turns the token's offset within the caret's line into a document
 * position. ColourToClipboard runs picker, clipboard and edit in that order, so a cancel or a
 * refused clipboard leaves the document untouched.
 */
#include "app/colour_to_clipboard.h"

#include <optional>

#include "dialogs/color_picker.h"
#include "editor/document_window.h"
#include "editor/status_report.h"
#include "platform/platform.h"
#include "tools/color_text.h"

namespace vix {
namespace {

// Only so much of the caret's line is searched for a colour token.
constexpr std::size_t kLineLimit = 500;

constexpr const char* kCaption = "Definice barvy";
constexpr const char* kClipboardRefused = "Chyba při práci se schránkou";
constexpr const char* kOnClipboard = "Vybraná barva byla jako text uložena do schránky.";

// The colour token around the caret, its start as a document position.
struct TokenAtCaret {
  std::uint16_t position = 0;
  Rgb color = 0;
};

std::optional<TokenAtCaret> TokenUnderCaret(const DocumentWindow& doc) {
  const std::uint16_t caret = doc.CaretPos();
  const std::uint16_t line_start = doc.GetLineStartOf(caret);
  const DocText line = doc.LineText(doc.GetLineFromPos(caret)).substr(0, kLineLimit);
  const auto token = FindColorToken(line, caret - line_start);
  if (!token) return std::nullopt;
  // The token's start is relative to its line, so adding line_start gives a document position: a
  // line starting at 120 with the token at 7 gives 127.
  return TokenAtCaret{static_cast<std::uint16_t>(line_start + token->start), token->color};
}

}  // namespace

void ColourToClipboard(DocumentWindow* doc, ColorPicker& picker, Platform& platform,
                       StatusReport& status) {
  const std::optional<TokenAtCaret> token = doc ? TokenUnderCaret(*doc) : std::nullopt;
  // Without a token, 0 is passed as the picker's starting colour.
  if (!PickColor(platform, picker, token ? token->color : 0)) return;
  if (!platform.SetClipboardText(picker.color_text)) {
    platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kCaption, kClipboardRefused);
    return;
  }
  if (!token) {
    status.ShowText(kOnClipboard);
    return;
  }
  doc->BeginEdit();
  // The selection spans the token's fixed ColorToken::kLength characters from its start, inside
  // the BeginEdit/EndEdit bracket.
  doc->SetSelection(token->position, token->position + ColorToken::kLength);
  doc->InsertText(std::string_view(picker.color_text));
  doc->EndEdit();
}

}  // namespace vix
