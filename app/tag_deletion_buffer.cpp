/*
 * Holds the gap buffer behind the tag deletion. The constructor copies the document's characters,
 * and At and Substr read around the gap. Delete moves the gap to the deleted span and widens it,
 * remembering only the latest deletion. Flush writes all pending deletions to the document as at
 * most two edits.
 */
#include "app/tag_deletion_buffer.h"

#include <algorithm>

#include "editor/document_window.h"

namespace vix {
namespace {

// Replaces in `doc` the one span in which its text differs from `target`.
void ReplaceChangedSpan(DocumentWindow& doc, const DocText& target) {
  const DocText& text = doc.Characters();
  const std::size_t common = std::min(text.size(), target.size());
  std::size_t start = 0;
  while (start < common && text[start] == target[start]) ++start;
  std::size_t tail = 0;
  // The common suffix is bounded so it never overlaps the common prefix. For text "x<p>y" and
  // target "xy", start is 1 and tail is 1, so "<p>" is selected and replaced by nothing.
  while (tail < common - start && text[text.size() - 1 - tail] == target[target.size() - 1 - tail])
    ++tail;
  std::size_t end = text.size() - tail;
  // A selection end never rests on the LF of a line break; widen the span
  // over it (the character is the same on both sides).
  while (start > 0 && start < text.size() && text[start] == '\n') --start;
  while (end < text.size() && text[end] == '\n') ++end, --tail;
  doc.SetSelection(static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(end));
  doc.InsertText(DocTextView(target).substr(start, target.size() - tail - start));
}

}  // namespace

TagDeletionBuffer::TagDeletionBuffer(DocumentWindow& doc) : doc_(doc), data_(doc.Characters()) {}

char32_t TagDeletionBuffer::At(int pos) const {
  if (pos < 0 || pos >= Length()) return U'\0';
  const std::size_t p = static_cast<std::size_t>(pos);
  // Positions at or past the gap start skip the gap's width.
  return p < gap_start_ ? data_[p] : data_[p + GapSize()];
}

DocText TagDeletionBuffer::Substr(int pos, int count) const {
  DocText out;
  for (int i = pos; i < pos + count && i < Length(); ++i) out += At(i);
  return out;
}

void TagDeletionBuffer::MoveGapTo(std::size_t pos) {
  if (pos < gap_start_) {
    const std::size_t n = gap_start_ - pos;
    std::copy_backward(data_.begin() + static_cast<std::ptrdiff_t>(pos),
                       data_.begin() + static_cast<std::ptrdiff_t>(pos + n),
                       data_.begin() + static_cast<std::ptrdiff_t>(gap_end_));
    gap_start_ -= n;
    gap_end_ -= n;
  } else if (pos > gap_start_) {
    const std::size_t n = pos - gap_start_;
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(gap_end_), n,
                data_.begin() + static_cast<std::ptrdiff_t>(gap_start_));
    gap_start_ += n;
    gap_end_ += n;
  }
}

void TagDeletionBuffer::Delete(int start, int end) {
  start = std::clamp(start, 0, Length());
  end = std::clamp(end, start, Length());
  if (start == end) return;
  last_pos_ = static_cast<std::size_t>(start);
  last_text_ = Substr(start, end - start);
  MoveGapTo(last_pos_);
  // Widening the gap over the span removes it without copying any characters.
  gap_end_ += last_text_.size();
  ++pending_;
}

DocText TagDeletionBuffer::Contents() const {
  return data_.substr(0, gap_start_) + data_.substr(gap_end_);
}

void TagDeletionBuffer::Flush() {
  if (pending_ == 0) return;
  // With several deletions, the last one is put back into the contents. The document is first
  // brought to that state in one replacement, and the last deletion then follows on its own.
  if (pending_ > 1) {
    DocText before_last = Contents();
    before_last.insert(last_pos_, last_text_);
    ReplaceChangedSpan(doc_, before_last);
  }
  doc_.DeleteRange(static_cast<std::uint16_t>(last_pos_),
                   static_cast<std::uint16_t>(last_pos_ + last_text_.size()));
  pending_ = 0;
}

}  // namespace vix
