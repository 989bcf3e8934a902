/*
 * Tests two layers of table building. BuildTableFromText turns a selected range of text into TABLE
 * markup plus a caret offset. TableFromText asks the "TablePar" dialog, replaces the selection in
 * a single edit and leaves the selected text on the clipboard. It refuses a table that would pass
 * the text limit. The builder is checked by splicing its output back between the marks. The
 * command is checked on a DocumentWindow, with an EditCounter observer and a fake platform whose
 * dialog answer records the values each dialog opened with.
 */
#include <gtest/gtest.h>

#include <string>

#include "authoring/table_from_text.h"
#include "caret_marker.h"
#include "editor/document_window.h"
#include "fake_platform.h"

namespace vix {
namespace {

// The selection is written into the input with '[' and ']'; the expected
// table with '|' at the caret.
struct Selected {
  std::string text;
  std::size_t start = 0, end = 0;
};

// '[' is erased before ']' is looked for, so end counts in the text without '['. For example,
// "ab[]cd" gives start 2, end 2 and text "abcd".
Selected TakeSelection(std::string marked) {
  Selected s;
  s.start = marked.find('[');
  marked.erase(s.start, 1);
  s.end = marked.find(']');
  marked.erase(s.end, 1);
  s.text = std::move(marked);
  return s;
}

// Copies the DocText elements one by one into a std::string.
std::string Ascii(const DocText& text) { return std::string(text.begin(), text.end()); }

// The document after the table replaced the selection, caret marked.
std::string Converted(const std::string& marked, const TableFromTextParams& params) {
  const Selected s = TakeSelection(marked);
  const DocText text(s.text.begin(), s.text.end());
  // The builder gets the whole text and not just the selection, because the length of the line
  // beyond the selection matters (see the "whole line counts" case).
  const TableText table = BuildTableFromText(text, s.start, s.end, params);
  const std::string result = s.text.substr(0, s.start) + Ascii(table.text) + s.text.substr(s.end);
  // table.caret is relative to the selection start, so it is shifted by s.start.
  return test::WithCaretMark(result, s.start + table.caret);
}

// Judging from the cases, the defaults write a bare <TABLE>, let two blanks separate cells, make
// the first row headings and write no end tags.
TableFromTextParams Defaults() { return {}; }
// A captureless lambda, including the generic ones below, converts to this function pointer; it
// edits a fresh default TableFromTextParams.
TableFromTextParams With(void (*change)(TableFromTextParams&)) {
  TableFromTextParams p;
  change(p);
  return p;
}

struct Case {
  const char* what;
  std::string input;
  TableFromTextParams params;
  std::string expected;
};

// The builder moves a cell tag onto a new indented line once the output line passes 120
// characters; these two lengths sit on either side of that limit.
const std::string kLong(108, 'a');   // " <TR> <TH>" + 108 + "  b" is 121 long
const std::string kFits(107, 'a');   // and this one 120
const std::string kHuge(1000, 'x');  // longer than any line buffer

// For example, "a    b" with four blanks gives " <TH>a  " and "<TH>  b": two blanks stay before
// the cut and the remaining two begin the next cell.
const Case kCases[] = {
    {"empty selection: one heading cell", "ab[]cd", Defaults(),
     "ab<TABLE>\r\n <TR><TH>|\r\n</TABLE>\r\ncd"},
    {"border 0 and width 95", "[]", With([](auto& p) {
       // Border 0 is written even though the default border writes no attribute.
       p.border = 0;
       p.width_percent = 95;
     }),
     "<TABLE border=0 width=95%>\r\n <TR><TH>|\r\n</TABLE>\r\n"},
    {"every attribute, in order", "[]", With([](auto& p) {
       // The output order is border, cellspacing, cellpadding, width, bgcolor, whatever order the
       // fields are set in here.
       p.width_percent = 50;
       p.padding = 3;
       p.spacing = 2;
       p.border = 1;
       p.color_wanted = true;
       p.color_text = "#ff0000";
     }),
     "<TABLE border=1 cellspacing=2 cellpadding=3 width=50% bgcolor=#ff0000>\r\n <TR><TH>|\r\n"
     "</TABLE>\r\n"},
    {"colour box on without a colour writes none", "[]", With([](auto& p) {
       // A colour is written only when color_wanted is on and color_text is not empty.
       p.color_wanted = true;
       p.color_text.clear();
     }),
     "<TABLE>\r\n <TR><TH>|\r\n</TABLE>\r\n"},
    {"a colour without the box writes none", "[]", Defaults(),
     "<TABLE>\r\n <TR><TH>|\r\n</TABLE>\r\n"},
    {"two lines, default values", "[Name  Age\r\nEva  30\r\n]", Defaults(),
     "<TABLE>\r\n <TR> <TH>Name  <TH>Age\r\n <TR> <TD>Eva  <TD>30\r\n</TABLE>\r\n|"},
    {"double blanks: a single blank stays in the cell", "[a b  c]", Defaults(),
     "<TABLE>\r\n <TR> <TH>a b  <TH>c</TABLE>\r\n|"},
    {"single blanks separate", "[a b]", With([](auto& p) { p.double_blank_separates = false; }),
     "<TABLE>\r\n <TR> <TH>a <TH>b</TABLE>\r\n|"},
    {"separator and one blank stepped over, more blanks stay before the cell", "[a    b]",
     Defaults(), "<TABLE>\r\n <TR> <TH>a  <TH>  b</TABLE>\r\n|"},
    {"a tab separates; leading tabs are not skipped", "[\ta\t b]", Defaults(),
     "<TABLE>\r\n <TR> <TH>\t<TH>a\t <TH>b</TABLE>\r\n|"},
    {"blanks at the line end open no cell", "[a  \r\n]", Defaults(),
     "<TABLE>\r\n <TR> <TH>a  \r\n</TABLE>\r\n|"},
    {"a tag is not cut at its blanks", "[<A HREF=\"x y\">k  z]",
     With([](auto& p) { p.double_blank_separates = false; }),
     "<TABLE>\r\n <TR> <TH><A HREF=\"x y\">k  <TH>z</TABLE>\r\n|"},
    {"headings in the first column with end tags", "[x\r\na  b\r\n]", With([](auto& p) {
       p.headers_first_row = false;
       p.headers_first_column = true;
       p.end_tags = true;
     }),
     "<TABLE>\r\n <TR> <TH>x</TH></TR>\r\n <TR> <TH>a  </TH><TD>b</TD></TR>\r\n</TABLE>\r\n|"},
    {"end tags close heading cells of the first row", "[a  b]",
     With([](auto& p) { p.end_tags = true; }),
     "<TABLE>\r\n <TR> <TH>a  </TH><TH>b</TH></TR></TABLE>\r\n|"},
    {"an empty line is a row with one empty cell", "[a\r\n\r\nb\r\n]", Defaults(),
     "<TABLE>\r\n <TR> <TH>a\r\n <TR> <TD>\r\n <TR> <TD>b\r\n</TABLE>\r\n|"},
    {"a tag over a line break goes on in the same row, which stays the first",
     "[<A\r\nHREF=x>  b\r\nc  d\r\n]", Defaults(),
     "<TABLE>\r\n <TR> <TH><A\r\nHREF=x>  <TH>b\r\n <TR> <TD>c  <TD>d\r\n</TABLE>\r\n|"},
    {"the walk ends at the selection end, even inside a tag", "[a  <B\r\n]x>  y", Defaults(),
     "<TABLE>\r\n <TR> <TH>a  <TH><B\r\n</TABLE>\r\n|x>  y"},
    {"a selection ending inside a line ends the table there", "[a  b\r\nc  d]  e",
     With([](auto& p) { p.end_tags = true; }),
     "<TABLE>\r\n <TR> <TH>a  </TH><TH>b</TH></TR>\r\n <TR> <TD>c  </TD><TD>d</TD></TR>"
     "</TABLE>\r\n|  e"},
    {"rows start as far into their lines as the selection", "xx[a  b\r\nyyc  d\r\nz\r\n]",
     Defaults(),
     "xx<TABLE>\r\n <TR> <TH>a  <TH>b\r\nyy <TR> <TD>c  <TD>d\r\nz <TR> <TD>\r\n</TABLE>\r\n|"},
    {"a line of 120 keeps its cell tag", "[" + kFits + "  b]", Defaults(),
     "<TABLE>\r\n <TR> <TH>" + kFits + "  <TH>b</TABLE>\r\n|"},
    {"a line of 121 moves the cell tag to a new indented line", "[" + kLong + "  b  c]", Defaults(),
     "<TABLE>\r\n <TR> <TH>" + kLong + "  \r\n      <TH>b  <TH>c</TABLE>\r\n|"},
    {"the whole line counts, also what follows the selection", "[a  b]" + kLong, Defaults(),
     "<TABLE>\r\n <TR> <TH>a  \r\n      <TH>b</TABLE>\r\n|" + kLong},
    {"a line of 1000 characters keeps its positions", "[" + kHuge + "  b\r\nc  d\r\n]", Defaults(),
     "<TABLE>\r\n <TR> <TH>" + kHuge + "  \r\n      <TH>b\r\n <TR> <TD>c  <TD>d\r\n</TABLE>\r\n|"},
};

TEST(TableFromTextTest, SelectedLinesBecomeRowsAndCells) {
  for (const Case& c : kCases) EXPECT_EQ(Converted(c.input, c.params), c.expected) << c.what;
}

// Counts the edits a document tells its observer.
struct EditCounter : DocumentObserver {
  // Counts only TextReplaced calls; selection changes are ignored.
  int edits = 0;
  void TextReplaced(const TextChange&) override { ++edits; }
  void SelectionChanged(std::uint16_t, std::uint16_t) override {}
};

// Member order matters: platform comes before doc, and custom before the ColorPicker that is built
// from it.
struct TableCommandTest : testing::Test {
  test::FakePlatform platform;
  DocumentWindow doc{platform, ""};
  CustomColors custom = DefaultCustomColors();
  ColorPicker colors{custom};
  EditCounter counter;
  std::vector<DialogValues> opened;

  // The observer is attached here, and Put later zeroes it. The dialog answer checks the dialog's
  // name, keeps a copy of its opening values and answers OK.
  void SetUp() override {
    doc.SetObserver(&counter);
    platform.dialog_answer = [this](const DialogTemplate& d, DialogValues& v) {
      EXPECT_EQ(d.name, "TablePar");
      opened.push_back(v);
      return true;
    };
  }
  // Loads the text through ReplaceText with the range s..e, then zeroes the counter so that only
  // the command's own edits count.
  void Put(const std::string& text, std::uint16_t s, std::uint16_t e) {
    doc.ReplaceText(text, s, e);
    counter.edits = 0;
  }
};

TEST_F(TableCommandTest, ReplacesTheSelectionInOneEditAndKeepsItOnTheClipboard) {
  // "x\r\n" takes offsets 0 to 2. "Name  Age\r\n" (11) and "Eva  30\r\n" (9) then give the
  // selection 3..23.
  Put("x\r\nName  Age\r\nEva  30\r\ny", 3, 23);
  TableFromText(&doc, platform, colors);
  EXPECT_EQ(test::MarkedCaret(doc),
            "x\r\n<TABLE>\r\n <TR> <TH>Name  <TH>Age\r\n <TR> <TD>Eva  <TD>30\r\n</TABLE>\r\n|y");
  EXPECT_EQ(counter.edits, 1);
  EXPECT_EQ(platform.clipboard, "Name  Age\r\nEva  30\r\n");
  ASSERT_EQ(opened.size(), 1u);
  // With text selected, control 101 starts enabled.
  EXPECT_TRUE(opened[0].Enabled(101));
}

TEST_F(TableCommandTest, WithoutSelectionTheConversionSwitchesAreGreyAndTheClipboardStays) {
  Put("ab", 1, 1);
  platform.clipboard = "kept";
  TableFromText(&doc, platform, colors);
  EXPECT_EQ(test::MarkedCaret(doc), "a<TABLE>\r\n <TR><TH>|\r\n</TABLE>\r\nb");
  EXPECT_EQ(platform.clipboard, "kept");
  // A bare caret at 1 opens the dialog with controls 101 to 104 disabled.
  for (ControlId id : {101, 102, 103, 104}) EXPECT_FALSE(opened.at(0).Enabled(id)) << id;
}

TEST_F(TableCommandTest, CancelOrNoDocumentDoNothing) {
  Put("a  b", 0, 4);
  // A null dialog answer acts as Cancel; the null document call after it must not touch anything
  // either.
  platform.dialog_answer = nullptr;
  TableFromText(&doc, platform, colors);
  TableFromText(nullptr, platform, colors);
  EXPECT_EQ(doc.Text(), "a  b");
  EXPECT_EQ(doc.SelEnd(), 4);
  EXPECT_EQ(counter.edits, 0);
}

TEST_F(TableCommandTest, ATableBeyondTheLimitIsRefusedWhole) {
  // The text is kMaxTextLength - 27 long with "  b". The table adds at least "<TABLE>\r\n", " <TR>
  // <TH>", "<TH>" and "</TABLE>\r\n", 33 characters, so it cannot fit.
  std::string text(kMaxTextLength - 30, 'a');
  text += "  b";
  Put(text, 0, static_cast<std::uint16_t>(text.size()));
  platform.clipboard = "kept";
  TableFromText(&doc, platform, colors);
  EXPECT_EQ(platform.beeps, 1);
  EXPECT_EQ(doc.Text(), text);
  EXPECT_EQ(counter.edits, 0);
  // Refused whole: one beep, and the text, the edit count and the clipboard are all unchanged.
  EXPECT_EQ(platform.clipboard, "kept");
}

}  // namespace
}  // namespace vix
