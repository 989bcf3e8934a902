/*
 * Tests automatic line wrapping in four places: typing and pasting through the view,
 * DocumentWindow::AutoWrap called directly (text, caret, observer notices, undo), FindWrapBreaks,
 * and the dialog edit field. A break puts CR LF before a blank, and the blank stays at the start
 * of the new line.
 */
#include <gtest/gtest.h>

#include "editor/edit_field_control.h"
#include "editor/view_edits.h"
#include "editor/wrap_breaks.h"
#include "editor_view_fixture.h"
#include "fake_platform.h"
#include "recording_observer.h"

namespace vix {
namespace {

using test::ViewFixture;

struct AutoWrapTest : ViewFixture {
  AutoWrapTest() {
    settings.wrap_text = true;
    view.SetClientSize(303, 400);  // 40 columns: lines wrap after 35
  }
};

TEST_F(AutoWrapTest, TypingPastTheWidthBreaksBeforeTheLastBlank) {
  const std::string line = "aaaa bbbb cccc dddd eeee ffff gggg hh";  // 37 characters
  SetText(line.substr(0, 36), 36);
  Type(line.substr(36));
  // The blank at index 34 is the last at or left of column 35, so the first line keeps 34
  // characters and " hh" moves down.
  EXPECT_EQ(doc.Text(), "aaaa bbbb cccc dddd eeee ffff gggg\r\n hh");
  EXPECT_EQ(doc.SelEnd(), doc.GetTextLength());
  // A break needs the whole view repainted.
  EXPECT_TRUE(view.TakePendingRepaint().full);
}

TEST_F(AutoWrapTest, LineWithoutBlankStaysLong) {
  // A line with no blank has nowhere to break, so it grows past the width.
  SetText(std::string(40, 'x'), 40);
  Type("y");
  EXPECT_EQ(doc.Text(), std::string(40, 'x') + "y");
}

TEST_F(AutoWrapTest, PasteWrapsEveryLongLineUpToTheCaret) {
  std::string words;
  for (int i = 0; i < 30; ++i) words += "word ";
  // Each line of words is 150 characters long, and the caret ends at the end of the paste, so both
  // lines wrap.
  platform.clipboard = "<P>\r\n" + words + "\r\n" + words;
  platform.has_clipboard = true;
  SetText("", 0);
  PasteIntoView(view);
  for (std::uint16_t n = 0; n < doc.GetLineCount(); ++n) EXPECT_LE(doc.GetLineLength(n), 35) << n;
  EXPECT_EQ(doc.SelEnd(), doc.GetTextLength());
  std::string joined = doc.Text();
  // Removing each CR LF that comes before a blank undoes the breaks. The text then matches the
  // clipboard, so wrapping only added line ends.
  for (std::size_t p; (p = joined.find("\r\n ")) != std::string::npos;) joined.erase(p, 2);
  EXPECT_EQ(joined, platform.clipboard);
}

TEST_F(AutoWrapTest, NothingWithTheOptionOff) {
  settings.wrap_text = false;
  // Fifty blanks would give breaks, but with the option off nothing happens.
  SetText(std::string(50, ' '), 50);
  Type("x");
  EXPECT_EQ(doc.GetLineCount(), 1);
}

TEST_F(AutoWrapTest, BreaksStopAtTheTextLimit) {
  std::string text;
  while (text.size() < kMaxTextLength - 100) text += "abcd efgh ";
  // One character is left free after "z" is typed, and a break needs two, so the only sign of the
  // failure is one beep.
  text.resize(kMaxTextLength - 2);
  SetText(text, static_cast<std::uint16_t>(text.size()));
  Type("z");
  EXPECT_LE(doc.GetTextLength(), kMaxTextLength);
  EXPECT_EQ(doc.GetTextLength(), kMaxTextLength - 1);  // no room for a break
  EXPECT_EQ(platform.beeps, 1);
}

// The document after AutoWrap: its text, where the caret went and what the
// observer was told. All breaks are one change of the text, and the undo
// of an earlier deletion is gone once a break is made.
struct AutoWrapCase {
  const char* text;
  // from picks the line where wrapping starts, caret is the caret position, and width is the
  // column limit.
  std::uint16_t from, caret, width;
  const char* wrapped;
  std::uint16_t caret_after;
  std::vector<std::string> told;
};

TEST(DocumentAutoWrap, BreaksGoInAsOneChange) {
  // In the first case the breaks go at 5 and 8. The change starts at 5 and replaces " ef" (3
  // characters) with "\r\n ef\r\n" (7 characters), so the caret moves from 12 to 16.
  const AutoWrapCase cases[] = {
      {"ab cd ef ghi",
       0,
       12,
       6,
       "ab cd\r\n ef\r\n ghi",
       16,
       {"text 5 -3 +7 lines", "selection from 12,12"}},
      // Lines after the caret's stay long; the caret on a CR moves with it.
      {"aa bb cc\r\naa bb cc\r\naa bb cc",
       0,
       18,
       5,
       "aa bb\r\n cc\r\naa bb\r\n cc\r\naa bb cc",
       22,
       {"text 5 -10 +14 lines", "selection from 18,18"}},
      // Lines before the one holding `from` are left alone.
      {"aa bb cc\r\naa bb cc",
       10,
       18,
       5,
       "aa bb cc\r\naa bb\r\n cc",
       20,
       {"text 15 -0 +2 lines", "selection from 18,18"}},
      // A word longer than the width stops the wrapping: nothing happens.
      {"abcdefgh ij", 0, 11, 4, "abcdefgh ij", 11, {}},
  };
  for (const AutoWrapCase& c : cases) {
    test::FakePlatform platform;
    DocumentWindow doc{platform, ""};
    const std::string text = c.text;
    // Inserting and deleting an "x" leaves an undoable deletion. ClearModified lets the "modified"
    // notice come only from the wrap.
    doc.InsertText(text + "x");
    doc.DeleteRange(static_cast<std::uint16_t>(text.size()),
                    static_cast<std::uint16_t>(text.size() + 1));  // something to undo
    doc.ClearModified();
    doc.SetSelection(c.caret, c.caret);
    const DocText before = doc.Characters();
    test::RecordingObserver seen;
    doc.SetObserver(&seen);
    doc.AutoWrap(c.from, {true, c.width});
    doc.SetObserver(nullptr);
    const bool wrapped = doc.Characters() != before;
    EXPECT_EQ(doc.Text(), c.wrapped) << c.text;
    EXPECT_EQ(doc.SelStart(), c.caret_after) << c.text;
    EXPECT_EQ(doc.SelEnd(), c.caret_after) << c.text;
    std::vector<std::string> told = c.told;
    // Any change to the text adds a "modified" notice after the others.
    if (wrapped) told.push_back("modified");
    EXPECT_EQ(seen.told, told) << c.text;
    // A wrap removes the undo of the earlier deletion, and without a wrap it stays.
    EXPECT_EQ(doc.CanUndo(), !wrapped) << c.text;
    EXPECT_EQ(platform.beeps, 0) << c.text;
  }
}

TEST(WrapBreaks, FindsTheLastBlankAtOrLeftOfTheWidth) {
  EXPECT_EQ(FindWrapBreaks("ab cd ef gh", 0, 11, 6), std::vector<std::size_t>{5});  // " ef gh" fits
  // The remainder " ef ghi" is 7 characters, more than 6, so a second break goes at 8.
  EXPECT_EQ(FindWrapBreaks("ab cd ef ghi", 0, 12, 6), (std::vector<std::size_t>{5, 8}));
  EXPECT_EQ(FindWrapBreaks("a bcdefghij", 0, 11, 6),
            std::vector<std::size_t>{});  // blank at column 1
  EXPECT_EQ(FindWrapBreaks("ab cd ef gh", 0, 5, 6),
            std::vector<std::size_t>{});  // caret within the width
}

// The edit field wraps at 60 columns. The 59 characters plus "C" fit, and "D" makes 61, so the
// break goes before the blank at 30. A dead key ('^') gives nothing and returns false.
TEST(EditFieldControl, TranslatesTypedCharactersAndWrapsAt60) {
  AppSettings settings;
  settings.wrap_text = true;
  EditFieldState field;
  field.text = std::string(30, 'a') + " " + std::string(28, 'b');
  field.sel_start = field.sel_end = field.text.size();
  auto upper = [](char c) -> std::optional<char> {
    if (c == '^') return std::nullopt;  // a dead key
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  };
  EXPECT_FALSE(EditFieldTyped(field, '^', upper, settings));
  EXPECT_TRUE(EditFieldTyped(field, 'c', upper, settings));
  EXPECT_EQ(field.text, std::string(30, 'a') + " " + std::string(28, 'b') + "C");
  EXPECT_TRUE(EditFieldTyped(field, 'd', upper, settings));
  EXPECT_EQ(field.text, std::string(30, 'a') + "\r\n " + std::string(28, 'b') + "CD");
  EXPECT_EQ(field.sel_end, field.text.size());
  field.capacity = field.text.size() + 1;
  field.sel_start = 0;
  field.sel_end = 2;
  // Replacing the two selected characters with three brings the text to exactly its capacity.
  EditFieldPasted(field, "xyz", settings);  // cut to the capacity
  EXPECT_EQ(field.text.substr(0, 4), "xyza");
  EXPECT_EQ(field.text.size(), field.capacity);
}

}  // namespace
}  // namespace vix
