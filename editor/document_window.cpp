#include "editor/document_window.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

namespace vix {
namespace {

bool IsLineBreakAt(const std::string& t, std::size_t i) {
  return i + 1 < t.size() && t[i] == '\r' && t[i + 1] == '\n';
}

}  // namespace

DocumentWindow::DocumentWindow(Platform& platform, std::string file_name)
    : platform_(platform), file_name_(std::move(file_name)) {
  text_.reserve(kMaxTextLength + 1);
  is_untitled_ = file_name_.empty();
}

bool DocumentWindow::SetSelection(std::uint16_t start, std::uint16_t end) {
  HideCaret();
  const std::uint16_t len = GetTextLength();
  // Decided against the requested and the stored selection before changing.
  bool full = GetLineFromPos(std::min(start, len)) != GetLineFromPos(std::min(end, len)) ||
              (sel_start_ != sel_end_ &&
               GetLineFromPos(sel_start_) != GetLineFromPos(sel_end_));
  std::uint16_t s = std::min(start, len), e = std::min(end, len);
  if (s > e) std::swap(s, e);
  if (s > 0 && text_[s] == '\n') --s;
  if (e > 0 && e < len && text_[e] == '\n') --e;
  sel_start_ = s;
  sel_end_ = e;
  if (full) RepaintAll();
  ShowCaret();
  return true;
}

void DocumentWindow::Splice(std::uint16_t pos, std::uint16_t remove, std::string_view insert) {
  text_.replace(pos, remove, insert.data(), insert.size());
}

bool DocumentWindow::InsertText(std::string_view text) {
  const std::size_t removed = sel_end_ - sel_start_;
  if (text_.size() + text.size() - removed > kMaxTextLength) {
    platform_.Beep();
    return false;
  }
  const bool had_selection = removed > 0;
  Splice(sel_start_, static_cast<std::uint16_t>(removed), text);
  sel_start_ = sel_end_ = static_cast<std::uint16_t>(sel_start_ + text.size());
  modified_ = true;
  if (had_selection || text.find('\r') != std::string_view::npos)
    RepaintAll();
  else
    RepaintSelectionLines();
  undo_text_.reset();
  return true;
}

bool DocumentWindow::DeleteSelection() {
  const bool multi_line = sel_end_ - sel_start_ > 1 &&
                          GetLineFromPos(sel_start_) != GetLineFromPos(sel_end_);
  bool removed = false;
  if (sel_end_ > sel_start_) {
    undo_text_ = text_.substr(sel_start_, sel_end_ - sel_start_);
    undo_pos_ = sel_start_;
    Splice(sel_start_, sel_end_ - sel_start_, {});
    sel_end_ = sel_start_;
    removed = true;
  }
  if (multi_line)
    RepaintAll();
  else
    RepaintSelectionLines();
  modified_ = true;
  return removed;
}

bool DocumentWindow::DeleteRange(std::uint16_t start, std::uint16_t end) {
  // Callers pass checked positions; still keep the store consistent.
  const std::uint16_t len = GetTextLength();
  sel_start_ = std::min(start, len);
  sel_end_ = std::max(sel_start_, std::min(end, len));
  return DeleteSelection();
}

bool DocumentWindow::DeleteLine(std::uint16_t line) {
  if (text_.empty()) return true;
  if (line >= GetLineCount()) return false;
  const std::uint16_t start = GetLineStart(line);
  std::uint16_t end = GetLineStart(static_cast<std::uint16_t>(line + 1));
  if (end == kNoLine) end = GetTextLength();
  return DeleteRange(start, end);
}

void DocumentWindow::ClearText() {
  text_.clear();
  sel_start_ = sel_end_ = 0;
  undo_text_.reset();
  RepaintAll();
}

bool DocumentWindow::ReplaceText(std::string_view text, std::uint16_t start,
                                 std::uint16_t end) {
  if (text.size() > kMaxTextLength) {
    platform_.Beep();
    return false;
  }
  Splice(0, GetTextLength(), text);
  const std::uint16_t len = GetTextLength();
  sel_start_ = std::min(start, len);
  sel_end_ = std::max(sel_start_, std::min(end, len));
  modified_ = true;
  undo_text_.reset();
  RepaintAll();
  return true;
}

void DocumentWindow::Undo() {
  if (!CanUndo()) return;
  HideCaret();
  SetSelection(undo_pos_, undo_pos_);
  std::string restored = *undo_text_;
  InsertText(restored);
  ShowCaret();
  ScrollCaretIntoView();
}

std::string DocumentWindow::GetSubText(std::uint16_t start, std::uint16_t end) const {
  if (start >= end || start >= text_.size()) return {};
  return text_.substr(start, end - start);
}

std::uint16_t DocumentWindow::GetLineCount() const {
  std::uint16_t count = 1;
  for (std::size_t i = 0; i + 2 < text_.size(); ++i)
    if (IsLineBreakAt(text_, i)) ++count;
  return count;
}

std::uint16_t DocumentWindow::GetLineFromPos(std::uint16_t pos) const {
  std::uint16_t line = 0;
  const std::size_t stop = std::min<std::size_t>(pos, text_.size());
  const char* p = text_.data();
  const char* end = p + stop;
  while ((p = static_cast<const char*>(std::memchr(p, '\r', end - p))) != nullptr) {
    if (IsLineBreakAt(text_, p - text_.data())) ++line;
    ++p;
  }
  return line;
}

std::uint16_t DocumentWindow::GetLineStart(std::uint16_t line) const {
  if (line == 0) return 0;
  if (line == kNoLine) return kNoLine;
  std::uint16_t seen = 0;
  for (std::size_t i = 0; i + 1 < text_.size(); ++i) {
    if (IsLineBreakAt(text_, i) && ++seen == line) return static_cast<std::uint16_t>(i + 2);
  }
  return kNoLine;
}

std::uint16_t DocumentWindow::GetLineLength(std::uint16_t line) const {
  const std::uint16_t start = GetLineStart(line);
  if (start == kNoLine) return 0;
  std::size_t i = start;
  while (i < text_.size() && !IsLineBreakAt(text_, i)) ++i;
  return static_cast<std::uint16_t>(i - start);
}

bool DocumentWindow::GetLine(std::string& out, std::size_t size, std::uint16_t line) const {
  out.clear();
  const std::uint16_t start = GetLineStart(line);
  if (start == kNoLine || size == 0) return false;
  const std::uint16_t len = GetLineLength(line);
  out = text_.substr(start, std::min<std::size_t>(len, size - 1));
  return out.size() == len;
}

std::string DocumentWindow::LineText(std::uint16_t line) const {
  const std::uint16_t start = GetLineStart(line);
  if (start == kNoLine) return {};
  return text_.substr(start, GetLineLength(line));
}

std::uint16_t DocumentWindow::GetLineStartOf(std::uint16_t pos) const {
  const std::size_t stop = std::min<std::size_t>(pos, text_.size());
  const std::size_t lf = stop == 0 ? std::string::npos : text_.rfind('\n', stop - 1);
  return lf == std::string::npos ? 0 : static_cast<std::uint16_t>(lf + 1);
}

void DocumentWindow::SetFileName(std::string_view name) {
  if (name != file_name_) file_name_ = std::string(name);
  if (observer_) observer_->CaptionChanged();
}

std::string DocumentWindow::Caption() const {
  return file_name_.empty() ? kUntitledCaption : file_name_;
}

void DocumentWindow::RepaintAll() {
  if (observer_) observer_->RepaintRequested();
}

void DocumentWindow::RepaintLines(std::uint16_t first, std::uint16_t last) {
  if (observer_) observer_->LinesRepaintRequested(first, last);
}

void DocumentWindow::RepaintSelectionLines() {
  RepaintLines(GetLineFromPos(sel_start_), GetLineFromPos(sel_end_));
}

void DocumentWindow::HideCaret() {
  if (observer_) observer_->CaretHideRequested();
}

void DocumentWindow::ShowCaret() {
  if (observer_) observer_->CaretShowRequested();
}

void DocumentWindow::ScrollCaretIntoView() {
  if (observer_) observer_->ScrollCaretIntoViewRequested();
}

}  // namespace vix
