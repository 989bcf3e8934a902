#pragma once
#include <functional>
#include <string_view>

#include "editor/document_window.h"

namespace vix {

// The prefix a list gives one selected line (ASCII; empty: none). It is
// called once per line, in order, so it may keep state from line to line.
using LinePrefix = std::function<std::string_view(DocTextView line)>;

// The frame of a list built from lines (ASCII).
struct LineListFrame {
  std::string_view opening;
  std::string_view closing;
};

// Indentation of a line: 1 for each leading space, 8 for each leading tab.
int Indentation(DocTextView line);
// A line that holds nothing but spaces and tabs.
bool IsBlankLine(DocTextView line);

// The text that replaces [start, end) of `doc` when its lines become a list:
// the opening text, then each line with its prefix, then the closing text.
// The first line is the part of its line from `start` on, since the opening
// text ends a line; every later line that starts before `end` is whole, and
// the closing text goes at `end`. Lines are walked by the document's line
// index, so a line of any length keeps its place.
DocText LineListText(const DocumentWindow& doc, std::uint16_t start, std::uint16_t end,
                     LineListFrame frame, const LinePrefix& prefix);

// Turns the selected lines into a list in one edit, after copying them to
// the clipboard so they can be pasted back as they were; the caret ends
// after the closing text. False, with nothing done, when nothing is
// selected. A list that would not fit the document is refused as a whole
// with a beep, before the clipboard is touched.
bool ListFromSelectedLines(DocumentWindow& doc, LineListFrame frame, const LinePrefix& prefix);

}  // namespace vix
