/*
 * Keeps a document's text, its line index and its selection together, and tells the observer of
 * changes as edits. Every change of the text goes through Splice, which updates the line index and
 * widens the span of the open edit. Each public operation opens an EditScope, so nested calls
 * merge into one edit; the outermost EndEdit reports it as one TextReplaced, then
 * SelectionChanged, then ModifiedChanged. Insertions past kMaxTextLength are refused with a beep.
 * The last deletion is kept for Undo until an insert, clear or replace drops it.
 */
#include "editor/document_window.h"

#include <algorithm>

#include "platform/platform.h"

namespace vix {

DocText Cp1250Characters(std::string_view cp1250) { return DecodeText(cp1250, {}); }

DocumentWindow::DocumentWindow(Platform& platform, std::string file_name)
    : platform_(platform), file_name_(std::move(file_name)) {
  // One character more than the limit, so the text can reach its full length without reallocating.
  text_.reserve(kMaxTextLength + 1);
  is_untitled_ = file_name_.empty();
}

void DocumentWindow::BeginEdit() {
  // Only the outermost call records the starting state; the aggregate also resets text_changed,
  // head, tail and lines_moved from the previous edit.
  if (edit_.depth++ > 0) return;
  edit_ = {1, sel_start_, sel_end_, modified_, text_.size()};
}

void DocumentWindow::EndEdit() {
  // The depth drops back to zero even without an observer, so the next edit starts fresh.
  if (--edit_.depth > 0) return;
  if (!observer_) return;
  if (edit_.text_changed) {
    // Example: length 10, one splice at 3 removing 2 and inserting 5 gives size 13, head 3, tail
    // 5, so removed = 10-3-5 = 2 and inserted = 13-3-5 = 5.
    const auto inserted = text_.size() - edit_.head - edit_.tail;
    observer_->TextReplaced({static_cast<std::uint16_t>(edit_.head),
                             static_cast<std::uint16_t>(edit_.length - edit_.head - edit_.tail),
                             static_cast<std::uint16_t>(inserted), edit_.lines_moved});
  }
  if (edit_.sel_start != sel_start_ || edit_.sel_end != sel_end_)
    observer_->SelectionChanged(edit_.sel_start, edit_.sel_end);
  if (edit_.modified != modified_) observer_->ModifiedChanged();
}

void DocumentWindow::ClearModified() {
  const EditScope edit(*this);
  modified_ = false;
}

void DocumentWindow::SetModified() {
  const EditScope edit(*this);
  modified_ = true;
}

bool DocumentWindow::SetSelection(std::uint16_t start, std::uint16_t end) {
  const EditScope edit(*this);
  const std::uint16_t len = GetTextLength();
  std::uint16_t s = std::min(start, len), e = std::min(end, len);
  if (s > e) std::swap(s, e);
  // Keeps an end off the spot between CR and LF: in "ab\r\ncd", position 3 (the LF) becomes 2.
  if (s > 0 && text_[s] == '\n') --s;
  if (e > 0 && e < len && text_[e] == '\n') --e;
  sel_start_ = s;
  sel_end_ = e;
  return true;
}

// The one place the text changes: the line index follows, and the open
// edit widens to cover the change.
void DocumentWindow::Splice(std::uint16_t pos, std::uint16_t remove, DocTextView insert) {
  if (remove == 0 && insert.empty()) return;
  // Nested inside the caller's scope, so the span built here is reported with the rest of that
  // edit.
  const EditScope edit(*this);
  const std::size_t breaks = lines_.BreakCount();
  // Replacing all the text counts as moving lines even when no break changes.
  const bool whole = pos == 0 && remove == text_.size();
  // Only the removed characters are looked at: a scan to the next line end
  // would cross a whole long line at every key.
  const bool removes_line_ends =
      DocTextView(text_).substr(pos, remove).find_first_of(U"\r\n") != DocTextView::npos;
  text_.replace(pos, remove, insert.data(), insert.size());
  ++revision_;
  lines_.Update(text_, pos, remove, insert.size());
  const std::size_t tail = text_.size() - pos - insert.size();
  // A second splice in the same edit widens the span: the smallest head and the smallest tail seen
  // so far are kept.
  edit_.head = edit_.text_changed ? std::min<std::size_t>(edit_.head, pos) : pos;
  edit_.tail = edit_.text_changed ? std::min(edit_.tail, tail) : tail;
  edit_.text_changed = true;
  // Lines moved if a break was removed or inserted, the break count changed, or the whole text was
  // replaced.
  edit_.lines_moved = edit_.lines_moved || whole || removes_line_ends ||
                      breaks != lines_.BreakCount() ||
                      insert.find_first_of(U"\r\n") != DocTextView::npos;
}

bool DocumentWindow::InsertText(DocTextView text) {
  const EditScope edit(*this);
  const std::size_t removed = sel_end_ - sel_start_;
  // Measured after the selection is removed, so replacing a selection may bring the text back to
  // the limit.
  if (text_.size() + text.size() - removed > kMaxTextLength) {
    platform_.Beep();
    return false;
  }
  Splice(sel_start_, static_cast<std::uint16_t>(removed), text);
  // The caret ends just after the inserted text.
  sel_start_ = sel_end_ = static_cast<std::uint16_t>(sel_start_ + text.size());
  modified_ = true;
  undo_text_.reset();
  return true;
}

bool DocumentWindow::DeleteSelection() {
  const EditScope edit(*this);
  bool removed = false;
  if (sel_end_ > sel_start_) {
    // The removed text and its position are kept for Undo, replacing any earlier deletion.
    undo_text_ = text_.substr(sel_start_, sel_end_ - sel_start_);
    undo_pos_ = sel_start_;
    Splice(sel_start_, sel_end_ - sel_start_, {});
    sel_end_ = sel_start_;
    removed = true;
  }
  // This is set whether or not anything went; the return value tells whether characters were
  // removed.
  modified_ = true;
  return removed;
}

bool DocumentWindow::DeleteRange(std::uint16_t start, std::uint16_t end) {
  // Callers pass checked positions; still keep the store consistent.
  const EditScope edit(*this);
  const std::uint16_t len = GetTextLength();
  sel_start_ = std::min(start, len);
  // An end before the start is raised to the start, so nothing is deleted.
  sel_end_ = std::max(sel_start_, std::min(end, len));
  return DeleteSelection();
}

bool DocumentWindow::DeleteLine(std::uint16_t line) {
  if (text_.empty()) return true;
  if (line >= GetLineCount()) return false;
  const std::uint16_t start = GetLineStart(line);
  // The range runs to the next line's start, so the line's CR LF goes with it; for the last line
  // GetLineStart gives kNoLine and the range ends at the text end.
  std::uint16_t end = GetLineStart(static_cast<std::uint16_t>(line + 1));
  if (end == kNoLine) end = GetTextLength();
  return DeleteRange(start, end);
}

void DocumentWindow::ClearText() {
  const EditScope edit(*this);
  // The modified flag is left as it was.
  Splice(0, GetTextLength(), {});
  sel_start_ = sel_end_ = 0;
  undo_text_.reset();
}

bool DocumentWindow::ReplaceText(DocTextView text, std::uint16_t start, std::uint16_t end) {
  // Checked before the edit opens, so a refused call tells the observer nothing.
  if (text.size() > kMaxTextLength) {
    platform_.Beep();
    return false;
  }
  const EditScope edit(*this);
  Splice(0, GetTextLength(), text);
  const std::uint16_t len = GetTextLength();
  sel_start_ = std::min(start, len);
  sel_end_ = std::max(sel_start_, std::min(end, len));
  modified_ = true;
  undo_text_.reset();
  return true;
}

void DocumentWindow::Undo() {
  if (!CanUndo()) return;
  SetSelection(undo_pos_, undo_pos_);
  // Copied first: InsertText resets undo_text_, which would destroy the text it is reading. After
  // the insert, CanUndo is false.
  const DocText restored = *undo_text_;
  InsertText(restored);
}

std::string DocumentWindow::Text() const { return EncodeText(text_, {encoding_.text, false}); }

DocText DocumentWindow::GetSubText(std::uint16_t start, std::uint16_t end) const {
  // The end is not checked against the size; substr clamps it there.
  if (start >= end || start >= text_.size()) return {};
  return text_.substr(start, end - start);
}

// A break at the very end of the text opens no line of its own.
std::uint16_t DocumentWindow::GetLineCount() const {
  std::size_t breaks = lines_.BreakCount();
  // Break(i) + 2 is where the line after a break starts; when that is the text end, that line is
  // not counted. For "ab\r\n" (size 4, break at 2), 2+2 >= 4, so the count is 1.
  if (breaks > 0 && lines_.Break(breaks - 1) + 2 >= text_.size()) --breaks;
  return static_cast<std::uint16_t>(breaks + 1);
}

// A position between the CR and the LF of a break counts as after it.
std::uint16_t DocumentWindow::GetLineFromPos(std::uint16_t pos) const {
  return static_cast<std::uint16_t>(lines_.BreaksBefore(std::min<std::size_t>(pos, text_.size())));
}

std::uint16_t DocumentWindow::GetLineStart(std::uint16_t line) const {
  if (line == 0) return 0;
  if (line == kNoLine || line > lines_.BreakCount()) return kNoLine;
  // The line starts two characters past the CR of the break before it.
  return static_cast<std::uint16_t>(lines_.Break(line - 1u) + 2);
}

std::uint16_t DocumentWindow::GetLineLength(std::uint16_t line) const {
  const std::uint16_t start = GetLineStart(line);
  if (start == kNoLine) return 0;
  // The length stops at the line's own break, so it leaves out the CR LF.
  const std::size_t end = line < lines_.BreakCount() ? lines_.Break(line) : text_.size();
  return static_cast<std::uint16_t>(end - start);
}

bool DocumentWindow::GetLine(DocText& out, std::size_t size, std::uint16_t line) const {
  out.clear();
  const std::uint16_t start = GetLineStart(line);
  if (start == kNoLine || size == 0) return false;
  const std::uint16_t len = GetLineLength(line);
  // Example: a 10-character line with size 8 copies 7 characters and returns false.
  out = text_.substr(start, std::min<std::size_t>(len, size - 1));
  return out.size() == len;
}

DocText DocumentWindow::LineText(std::uint16_t line) const {
  const std::uint16_t start = GetLineStart(line);
  if (start == kNoLine) return {};
  return text_.substr(start, GetLineLength(line));
}

std::uint16_t DocumentWindow::GetLineStartOf(std::uint16_t pos) const {
  const std::size_t stop = std::min<std::size_t>(pos, text_.size());
  // Searches back from the character before pos for an LF: in "ab\r\ncd", pos 5 finds the LF at 3
  // and gives 4.
  const std::size_t lf = stop == 0 ? DocText::npos : text_.rfind(U'\n', stop - 1);
  return lf == DocText::npos ? 0 : static_cast<std::uint16_t>(lf + 1);
}

void DocumentWindow::SetFileName(std::string_view name) {
  if (name != file_name_) file_name_ = std::string(name);
  // The observer is told even when the name did not change.
  if (observer_) observer_->NameChanged();
}

std::string DocumentWindow::Caption() const {
  return file_name_.empty() ? kUntitledCaption : file_name_;
}

}  // namespace vix
