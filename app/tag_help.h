#pragma once
#include <cstddef>

#include "editor/document_window.h"

namespace vix {

// The help topic of the tag or attribute name under the caret: the run of
// letters A-Z (either case) at `column` of `line`, or just before it when
// the caret stands right after the word; the contents topic for a word
// the help does not know or for no word at all. Only the line's first
// 499 characters are looked at.
int TagHelpContext(DocTextView line, std::size_t column);

// The help topic of the word at the selection start of `doc`.
int TagHelpContext(const DocumentWindow& doc);

}  // namespace vix
