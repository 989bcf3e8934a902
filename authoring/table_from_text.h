#pragma once
#include <cstddef>

#include "dialogs/color_picker.h"
#include "dialogs/table_params.h"
#include "editor/document_window.h"

namespace vix {

class Platform;

// The table that replaces a selection, and where the caret goes in it.
struct TableText {
  DocText text;
  std::size_t caret = 0;  // offset into `text`
};

// The TABLE tag with the attributes that are set, in the order border,
// cellspacing, cellpadding, width, bgcolor, and its line break.
std::string TableTag(const TableFromTextParams& params);

// The table built from the selection [start, end) of `text`: the TABLE tag,
// then each selected line as a row whose cells are cut at tabs and at
// double blanks (single blanks when those do not separate), a tag being
// never cut; then "</TABLE>". An empty selection gives one empty heading
// cell with the caret in it.
//
// Lines are read whole, however long. Each row starts as far into its line
// as the selection starts into its own (or at the end of a shorter line);
// a tag left open at a line end carries the row onto the next line. The
// walk sees the selected text only: nothing is inserted past `end`. A cell
// tag that would stand on a line longer than 120 characters starts a new
// line indented by six blanks.
TableText BuildTableFromText(DocTextView text, std::size_t start, std::size_t end,
                             const TableFromTextParams& params);

// 516: asks for the table's attributes, copies the selection to the
// clipboard and replaces it by its table, as one edit. A table that would
// not fit the document is refused with a beep and changes nothing.
void TableFromText(DocumentWindow* doc, Platform& platform, ColorPicker& picker);

}  // namespace vix
