#pragma once
#include <cstdint>

namespace vix {

// `removed` characters at `pos` became `inserted` ones. `lines_moved` when
// line breaks went or came (or the whole text was replaced), so that the
// lines below the change are no longer where they were.
struct TextChange {
  std::uint16_t pos = 0, removed = 0, inserted = 0;
  bool lines_moved = false;
};

// What happened to a DocumentWindow, told after the fact; the view decides
// what to draw again. The changes of one edit — a single operation, or all
// between the outermost BeginEdit and EndEdit, such as a load or a command —
// arrive together: one TextReplaced covering them, then one
// SelectionChanged, one ModifiedChanged.
class DocumentObserver {
 public:
  virtual ~DocumentObserver() = default;
  virtual void TextReplaced(const TextChange& change) = 0;
  // The selection the edit started from; the document holds the new one.
  virtual void SelectionChanged(std::uint16_t old_start, std::uint16_t old_end) = 0;
  virtual void ModifiedChanged() {}
  virtual void NameChanged() {}
};

}  // namespace vix
