#include <algorithm>

#include "editor/document_window.h"
#include "editor/wrap_breaks.h"
#include "platform/platform.h"

namespace vix {
namespace {

// The text from the first break to the last with a CR LF before each:
// what that span becomes once every break is made.
DocText WrappedSpan(const DocText& text, const std::vector<std::size_t>& breaks) {
  DocText span;
  span.reserve(breaks.back() - breaks.front() + 2 * breaks.size());
  for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
    span += U"\r\n";
    span.append(text, breaks[i], breaks[i + 1] - breaks[i]);
  }
  span += U"\r\n";
  return span;
}

}  // namespace

// Breaks the lines from the one holding `from` up to the caret that are
// longer than `wrap.columns`. Breaks that would take the text past
// kMaxTextLength are not made (with a beep); the ones before them are.
// All breaks go in as one change of the text, so a paste of many long
// lines costs one pass over it rather than one per break.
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
  if (breaks.empty()) return;
  // Every break lies before the caret, so the selection moves by all of them.
  const auto first = static_cast<std::uint16_t>(breaks.front());
  Splice(first, static_cast<std::uint16_t>(breaks.back() - first), WrappedSpan(text_, breaks));
  modified_ = true;
  undo_text_.reset();
  const auto added = static_cast<std::uint16_t>(2 * breaks.size());
  SetSelection(static_cast<std::uint16_t>(start + added), static_cast<std::uint16_t>(end + added));
}

}  // namespace vix
