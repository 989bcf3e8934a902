#pragma once

namespace vix {

struct ColorPicker;
class DocumentWindow;
class Platform;

// What the user chose after a table failed to read.
enum class DbfImportEnd { kDone, kEndProgram };

// 563: asks for a dBase table (open dialog, "*.dbf"), types "<TABLE>" and
// a heading row of its field names at the caret, asks for the attributes
// of every row and of each of the first 30 columns, then types one row per
// record and "</TABLE>". Memo fields get their column dialog but no
// column. A key press ends the rows after the current one; the table is
// closed all the same. A failure to read says why, recommends ending the
// program and stops where the table stands; kEndProgram when the user
// agreed to end it. The current directory is kept.
DbfImportEnd ImportDbfTable(DocumentWindow* doc, Platform& platform, ColorPicker& picker);

}  // namespace vix
