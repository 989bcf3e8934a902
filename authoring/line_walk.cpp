/*
 * Measures the indentation and blankness of lines and builds the text that turns selected lines
 * into a list. LineListText walks the selection line by line using the document's line index, and
 * ListFromSelectedLines checks for room, copies the selection to the clipboard and replaces it in
 * one edit.
 */
#include "authoring/line_walk.h"

#include "authoring/insertion.h"

namespace vix {
namespace {

// A tab always counts 8, whatever column it starts in.
constexpr int kTabIndentation = 8;

void AppendAscii(DocText& out, std::string_view ascii) { out.append(ascii.begin(), ascii.end()); }

}  // namespace

int Indentation(DocTextView line) {
  int indentation = 0;
  for (char32_t c : line) {
    if (c == U' ')
      indentation += 1;
    else if (c == U'\t')
      indentation += kTabIndentation;
    else
      break;
  }
  return indentation;
}

// An empty line counts as blank.
bool IsBlankLine(DocTextView line) { return line.find_first_not_of(U" \t") == DocTextView::npos; }

DocText LineListText(const DocumentWindow& doc, std::uint16_t start, std::uint16_t end,
                     LineListFrame frame, const LinePrefix& prefix) {
  const DocTextView text = doc.Characters();
  DocText out;
  // Only an estimate, since the prefixes add more text.
  out.reserve(end - start + frame.opening.size() + frame.closing.size());
  AppendAscii(out, frame.opening);
  std::uint16_t line = doc.GetLineFromPos(start);
  std::size_t from = start;
  while (from < end) {
    const std::size_t line_end = doc.GetLineStart(line) + doc.GetLineLength(line);
    // The prefix is asked for before the line's own text is appended.
    AppendAscii(out, prefix(text.substr(from, line_end - from)));
    ++line;
    // The last line of the text has no break after it: `end` stops the walk.
    const std::size_t next = line_end + 2 < end ? line_end + 2 : end;
    out.append(text.substr(from, next - from));
    from = next;
  }
  AppendAscii(out, frame.closing);
  return out;
}

bool ListFromSelectedLines(DocumentWindow& doc, LineListFrame frame, const LinePrefix& prefix) {
  const std::uint16_t start = doc.SelStart(), end = doc.SelEnd();
  if (start == end) return false;
  const DocText list = LineListText(doc, start, end, frame, prefix);
  // True even when the list is refused, so the caller does not fall back to inserting an empty
  // list.
  if (!RoomFor(doc, list.size() - (end - start))) return true;
  doc.CopyToClipboard();
  doc.InsertText(list);  // replaces the selection, which the list holds
  return true;
}

}  // namespace vix
