#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/document_window.h"

namespace vix::test {

// Expected texts mark a position with '|', so that the position follows
// from the text instead of being counted by hand: "<B>|</B>" is "<B></B>"
// with the caret at 3.
constexpr char kCaretMark = '|';

// `text` with the mark inserted at `position`.
inline std::string WithCaretMark(std::string_view text, std::size_t position) {
  std::string marked(text);
  marked.insert(position, 1, kCaretMark);
  return marked;
}

// A marked text taken apart: the text without the mark and where the mark
// stood (npos when there is none).
struct MarkedText {
  std::string text;
  std::size_t position = std::string::npos;
};

inline MarkedText SplitCaretMark(std::string_view marked) {
  MarkedText split{std::string(marked)};
  split.position = split.text.find(kCaretMark);
  if (split.position != std::string::npos) split.text.erase(split.position, 1);
  return split;
}

// The document's text with the caret marked; a selection that is not empty
// cannot pass for a caret, so it shows as "selection left: TEXT".
inline std::string MarkedCaret(const DocumentWindow& doc) {
  if (doc.SelStart() != doc.SelEnd()) return "selection left: " + doc.Text();
  return WithCaretMark(doc.Text(), doc.SelStart());
}

}  // namespace vix::test
