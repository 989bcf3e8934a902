#include <algorithm>

#include "editor/document_window.h"
#include "editor/wrap_breaks.h"
#include "platform/platform.h"

namespace vix {

// Breaks the lines from the one holding `from` up to the caret that are
// longer than `wrap.columns`. Breaks that would take the text past
// kMaxTextLength are not made (with a beep); the ones before them are.
void DocumentWindow::AutoWrap(std::uint16_t from, LineWrap wrap) {
  if (!wrap.on) return;
  const EditScope edit(*this);
  const std::uint16_t start = sel_start_, end = sel_end_;
  const std::size_t room = (kMaxTextLength - text_.size()) / 2;
  std::vector<std::size_t> breaks = FindWrapBreaks(text_, from, start, wrap.columns, room + 1);
  if (breaks.size() > room) {
    breaks.resize(room);
    platform_.Beep();
  }
  // From the last break back, so the earlier positions stay valid.
  for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) {
    SetSelection(static_cast<std::uint16_t>(*it), static_cast<std::uint16_t>(*it));
    InsertText("\r\n");
  }
  const auto added = static_cast<std::uint16_t>(2 * breaks.size());
  SetSelection(static_cast<std::uint16_t>(start + added), static_cast<std::uint16_t>(end + added));
}

}  // namespace vix
