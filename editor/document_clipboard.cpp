#include "editor/document_characters.h"
#include "editor/document_window.h"
#include "platform/platform.h"

namespace vix {

// The clipboard holds Unicode text: document characters leave as UTF-8 and
// come back as characters the document's encoding holds.
void DocumentWindow::CopyToClipboard() {
  if (sel_start_ == sel_end_) return;
  if (!platform_.SetClipboardText(DocumentCharactersToUtf8(GetSubText(sel_start_, sel_end_))))
    platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, "Vix",
                          "Chyba při práci se schránkou");
}

void DocumentWindow::CutToClipboard() {
  if (sel_start_ == sel_end_) return;
  CopyToClipboard();
  DeleteSelection();
}

void DocumentWindow::PasteFromClipboard(LineWrap wrap) {
  PasteText(platform_.GetClipboardText(), wrap);
}

void DocumentWindow::PastePrimarySelection(LineWrap wrap) {
  PasteText(platform_.GetPrimarySelection(), wrap);
}

void DocumentWindow::PasteText(std::optional<std::string> text, LineWrap wrap) {
  const EditScope edit(*this);
  const std::uint16_t from = sel_start_;
  // Clipboard text ends at its first NUL, which document text never holds.
  if (text) text->resize(text->find('\0') == std::string::npos ? text->size() : text->find('\0'));
  if (text && !text->empty()) {
    InsertText(ToDocumentCharacters(*text, encoding_.text));
    AutoWrap(from, wrap);
    modified_ = true;
  }
}

}  // namespace vix
