#include <gtest/gtest.h>

#include "caret_marker.h"
#include "editor/caret_movement.h"
#include "editor_view_fixture.h"

namespace vix {
namespace {

using test::ViewFixture;

// The text with '|' at the caret before the key and after it.
struct MoveCase {
  const char* before;
  EditKey key;
  bool ctrl;
  const char* after;
};

class CaretMoveTest : public ViewFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CaretMoveTest, KeyMovesTheCaret) {
  const MoveCase& c = GetParam();
  const test::MarkedText start = test::SplitCaretMark(c.before);
  SetText(start.text, static_cast<std::uint16_t>(start.position));
  state.ctrl_down = c.ctrl;
  Press(c.key);
  EXPECT_EQ(test::MarkedCaret(doc), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CaretMoveTest,
    ::testing::Values(
        MoveCase{"abcdef\r\n|xy\r\nlonger line", EditKey::Left, false,
                 "abcdef\r\n|xy\r\nlonger line"},  // not to the previous line
        MoveCase{"abc|def\r\nxy\r\nlonger line", EditKey::Left, false,
                 "ab|cdef\r\nxy\r\nlonger line"},
        MoveCase{"abcdef|\r\nxy\r\nlonger line", EditKey::Right, false,
                 "abcdef|\r\nxy\r\nlonger line"},  // stays at the line end
        MoveCase{"abcdef\r\nxy\r\nlonger line|", EditKey::Right, false,
                 "abcdef\r\nxy\r\nlonger line|"},           // and at the text end
        MoveCase{"|\tab", EditKey::Right, false, "\t|ab"},  // a TAB is passed
        MoveCase{"abcd|ef\r\nxy\r\nlonger line", EditKey::Up, false,
                 "abcd|ef\r\nxy\r\nlonger line"},  // first line
        MoveCase{"abcdef\r\nxy\r\nlonge|r line", EditKey::Up, false,
                 "abcdef\r\nxy|\r\nlonger line"},  // column 5 of "xy" is its end
        MoveCase{"abcde|f\r\nxy\r\nlonger line", EditKey::Down, false,
                 "abcdef\r\nxy|\r\nlonger line"},
        MoveCase{"abcdef\r\nx|y\r\nlonger line", EditKey::Down, false,
                 "abcdef\r\nxy\r\nl|onger line"},
        MoveCase{"abcdef\r\nxy\r\nlonger l|ine", EditKey::Down, false,
                 "abcdef\r\nxy\r\n|longer line"},                // last line: to its start
        MoveCase{"ab|c\r\n", EditKey::Down, false, "|abc\r\n"},  // the next line is empty and last
        MoveCase{"abcdef\r\nxy|\r\nlonger line", EditKey::Home, false,
                 "abcdef\r\n|xy\r\nlonger line"},
        MoveCase{"a|bcdef\r\nxy\r\nlonger line", EditKey::End, false,
                 "abcdef|\r\nxy\r\nlonger line"},
        MoveCase{"abcdef\r\nx|y\r\nlonger line", EditKey::PageDown, false,
                 "abcdef\r\nxy\r\nlonger line|"},  // shorter than a page
        MoveCase{"abcdef\r\nxy\r\nlonger l|ine", EditKey::PageUp, false,
                 "abcdef|\r\nxy\r\nlonger line"},  // to the top line, column 8 or its end
        MoveCase{"abcd|ef\r\nxy\r\nlonger line", EditKey::PageUp, false,
                 "|abcdef\r\nxy\r\nlonger line"},  // on the top line
        MoveCase{"abcdef\r\nxy|\r\nlonger line", EditKey::Home, true,
                 "|abcdef\r\nxy\r\nlonger line"},
        MoveCase{"abcdef\r\nxy|\r\nlonger line", EditKey::PageDown, true,
                 "abcdef\r\nxy\r\nlonger line|"},
        MoveCase{"abc def|", EditKey::Left, true, "abc |def"},   // word left from the line end
        MoveCase{"|abc def", EditKey::Right, true, "abc |def"},  // word right from the line start
        MoveCase{"abc def |ghi", EditKey::Left, true, "abc |def ghi"},  // from a word start
        MoveCase{"ab\r\n|cd", EditKey::Left, true, "|ab\r\ncd"},
        MoveCase{"<B>one</B> two|", EditKey::Left, true, "<B>one</B> |two"},
        MoveCase{"|<B>one</B> two", EditKey::Right, true, "<|B>one</B> two"},
        MoveCase{"one |two", EditKey::Right, true, "one two|"},  // the last word: to the end
        MoveCase{"abcdef\r\nxy|\r\nlonger line", EditKey::Up, true,
                 "abcdef\r\nxy|\r\nlonger line"}));  // not a Ctrl key

TEST_F(ViewFixture, ShiftSelectionKeepsItsAnchor) {
  SetText("0123456789abc", 5);
  ShiftPress(EditKey::Right, 3);
  EXPECT_EQ(doc.SelStart(), 5);
  EXPECT_EQ(doc.SelEnd(), 8);
  EXPECT_FALSE(doc.SelReversed());
  ShiftPress(EditKey::Left, 4);
  EXPECT_EQ(doc.SelStart(), 4);
  EXPECT_EQ(doc.SelEnd(), 5);
  EXPECT_TRUE(doc.SelReversed());
  EXPECT_EQ(doc.CaretPos(), 4);
  EXPECT_TRUE(view.TakePendingRepaint().full);
  // A plain cursor key collapses to the caret, then moves.
  Press(EditKey::Left);
  EXPECT_EQ(doc.SelStart(), 3);
  EXPECT_EQ(doc.SelEnd(), 3);
  EXPECT_FALSE(doc.SelReversed());
}

TEST_F(ViewFixture, WordCommandsMoveLikeCtrlArrows) {
  SetText("abc def ghi", 0);
  EXPECT_TRUE(keys.HandleCommand(kCmdWordRight));
  EXPECT_EQ(doc.SelEnd(), 4);
  state.shift_down = true;
  keys.HandleCommand(kCmdWordRight);
  EXPECT_EQ(doc.SelStart(), 4);
  EXPECT_EQ(doc.SelEnd(), 8);
  state.shift_down = false;
  keys.HandleCommand(kCmdWordLeft);
  EXPECT_EQ(doc.SelEnd(), 4);
  EXPECT_FALSE(keys.HandleCommand(601));
}

TEST_F(ViewFixture, OverwriteModeReplacesLettersAndEnterOnlyMoves) {
  SetText("word\r\nnext", 0);
  Press(EditKey::Insert);
  EXPECT_FALSE(state.insert_mode);
  view.TakePendingRepaint();
  Type("W");
  EXPECT_EQ(doc.Text(), "Word\r\nnext");
  EXPECT_EQ(doc.SelEnd(), 1);
  EXPECT_TRUE(doc.IsModified());
  const PendingRepaint repaint = view.TakePendingRepaint();
  EXPECT_FALSE(repaint.full);
  EXPECT_TRUE(repaint.lines.has_value());
  doc.SetSelection(4, 4);
  Type("s");  // at the line end it inserts
  EXPECT_EQ(doc.Text(), "Words\r\nnext");
  Type("\r");
  EXPECT_EQ(doc.Text(), "Words\r\nnext");
  EXPECT_EQ(doc.SelEnd(), 7);
  Type("\r");  // last line: to its own start
  EXPECT_EQ(doc.SelEnd(), 7);
  Type("\t");
  EXPECT_EQ(doc.Text(), "Words\r\n        ext");
}

TEST_F(ViewFixture, TypingInInsertMode) {
  SetText("ab", 1);
  Type("X\t");
  EXPECT_EQ(doc.Text(), "aX        b");
  Type("\r");
  EXPECT_EQ(doc.Text(), "aX        \r\nb");
  Type(std::string(1, '\x01'));  // other control characters are ignored
  EXPECT_EQ(doc.GetTextLength(), 13);
}

TEST_F(ViewFixture, BackspaceAndDelete) {
  SetText("ab\r\ncd", 4);
  Type("\b");  // at a line start: joins the lines
  EXPECT_EQ(doc.Text(), "abcd");
  EXPECT_TRUE(view.TakePendingRepaint().full);
  Type("\b");
  EXPECT_EQ(doc.Text(), "acd");
  SetText("ab\r\ncd", 0);
  Type("\b");
  EXPECT_EQ(doc.Text(), "ab\r\ncd");
  doc.SetSelection(2, 2);
  Press(EditKey::Delete);  // on the CR: the whole line break
  EXPECT_EQ(doc.Text(), "abcd");
  doc.SetSelection(4, 4);
  Press(EditKey::Delete);
  EXPECT_EQ(doc.Text(), "abcd");
  doc.SetSelection(1, 3);
  Type("\b");
  EXPECT_EQ(doc.Text(), "ad");
}

TEST_F(ViewFixture, ClipboardKeysActOnTheSelection) {
  SetText("abcdef", 1);
  ShiftPress(EditKey::Right, 2);
  ShiftPress(EditKey::Delete);  // Shift+Del cuts "bc"
  EXPECT_EQ(doc.Text(), "adef");
  EXPECT_EQ(platform.clipboard, "bc");
  doc.SetSelection(1, 3);
  ShiftPress(EditKey::Insert);  // Shift+Ins replaces "de"
  EXPECT_EQ(doc.Text(), "abcf");
  EXPECT_EQ(doc.SelStart(), 3);
  EXPECT_EQ(doc.SelEnd(), 3);
  doc.SetSelection(0, 2);
  state.ctrl_down = true;
  Press(EditKey::Insert);
  EXPECT_EQ(platform.clipboard, "ab");
  EXPECT_TRUE(state.insert_mode);
}

TEST_F(ViewFixture, DeleteWordTakesTheWordItsEndAndTheBlanks) {
  SetText("one, two", 0);
  keys.HandleCommand(kCmdDeleteWord);
  EXPECT_EQ(doc.Text(), "two");
  SetText("x one\r\n  two", 2);
  keys.HandleCommand(kCmdDeleteWord);
  EXPECT_EQ(doc.Text(), "x two");
  SetText("end", 1);
  keys.HandleCommand(kCmdDeleteWord);
  EXPECT_EQ(doc.Text(), "e");
  SetText("one two", 0);
  doc.SetSelection(0, 2);
  keys.HandleCommand(kCmdDeleteWord);  // not with a selection
  EXPECT_EQ(doc.Text(), "one two");
}

TEST_F(ViewFixture, DeleteLineRemovesTheLineOrEmptiesTheLast) {
  SetText("one\r\ntwo\r\nthree", 6);
  keys.HandleCommand(kCmdDeleteLine);
  EXPECT_EQ(doc.Text(), "one\r\nthree");
  EXPECT_TRUE(view.TakePendingRepaint().full);
  doc.SetSelection(7, 7);
  keys.HandleCommand(kCmdDeleteLine);
  EXPECT_EQ(doc.Text(), "one\r\n");
  EXPECT_EQ(doc.SelEnd(), 5);
}

TEST_F(ViewFixture, ModifierFlagsFollowTheKeys) {
  keys.KeyDown(EditKey::Shift);
  keys.KeyDown(EditKey::Control);
  EXPECT_TRUE(state.shift_down && state.ctrl_down);
  keys.KeyUp(EditKey::Shift, true, true);  // the released key counts as up
  EXPECT_FALSE(state.shift_down);
  EXPECT_TRUE(state.ctrl_down);
  keys.KeyUp(EditKey::Other, false, false);
  EXPECT_FALSE(state.ctrl_down);
}

}  // namespace
}  // namespace vix
