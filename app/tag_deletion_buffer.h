#pragma once
#include <cstddef>
#include <string>

#include "editor/document_window.h"

namespace vix {

// The document text as the tag deletion works on it: character reads and
// deletions near the scan position cost next to nothing (a gap buffer), so
// removing thousands of inner tags stays fast. Flush hands the changes to the
// document in two edits, all deletions but the last at once and the last one
// on its own, so text, caret and the one-level undo end exactly as if every
// deletion had gone to the document separately.
class TagDeletionBuffer {
 public:
  explicit TagDeletionBuffer(DocumentWindow& doc);

  int Length() const { return static_cast<int>(data_.size() - GapSize()); }
  // The character at `pos`; NUL outside the text (the text holds no NUL).
  char32_t At(int pos) const;
  // Up to `count` characters from `pos`, fewer at the end of the text.
  DocText Substr(int pos, int count) const;
  // Removes the characters from `start` up to but not including `end`.
  void Delete(int start, int end);
  // Brings the document up to date; call before anything shows it.
  void Flush();

 private:
  std::size_t GapSize() const { return gap_end_ - gap_start_; }
  void MoveGapTo(std::size_t pos);
  DocText Contents() const;

  DocumentWindow& doc_;
  DocText data_;
  std::size_t gap_start_ = 0, gap_end_ = 0;
  int pending_ = 0;  // deletions not yet in the document
  std::size_t last_pos_ = 0;
  DocText last_text_;  // the most recent deletion, replayed on its own
};

}  // namespace vix
