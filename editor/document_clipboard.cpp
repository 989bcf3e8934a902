#include "editor/document_window.h"
#include "platform/platform.h"

namespace vix {

// Document text goes to the clipboard as its cp1250 bytes; the platform
// converts to and from the system's Unicode text.
void DocumentWindow::CopyToClipboard() {
  if (sel_start_ == sel_end_) return;
  if (!platform_.SetClipboardText(GetSubText(sel_start_, sel_end_)))
    platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, "Vix",
                          "Chyba při práci se schránkou");
}

void DocumentWindow::CutToClipboard() {
  if (sel_start_ == sel_end_) return;
  CopyToClipboard();
  DeleteSelection();
}

void DocumentWindow::PasteFromClipboard(LineWrap wrap) {
  const EditScope edit(*this);
  const std::uint16_t from = sel_start_;
  auto text = platform_.GetClipboardText();
  // Clipboard text ends at its first NUL, which document text never holds.
  if (text) text->resize(text->find('\0') == std::string::npos ? text->size() : text->find('\0'));
  if (text && !text->empty()) {
    InsertText(*text);
    AutoWrap(from, wrap);
    modified_ = true;
  }
}

}  // namespace vix
