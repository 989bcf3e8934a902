#include <gtest/gtest.h>

#include "editor/caret_movement.h"
#include "editor_view_fixture.h"

namespace vix {
namespace {

using test::ViewFixture;

struct MoveCase {
  const char* text;
  std::uint16_t caret;
  EditKey key;
  bool ctrl;
  std::uint16_t expected;
};

class CaretMoveTest : public ViewFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CaretMoveTest, KeyMovesTheCaret) {
  const MoveCase& c = GetParam();
  SetText(c.text, c.caret);
  state.ctrl_down = c.ctrl;
  Press(c.key);
  EXPECT_EQ(doc.SelStart(), c.expected);
  EXPECT_EQ(doc.SelEnd(), c.expected);
}

constexpr const char* kLines = "abcdef\r\nxy\r\nlonger line";  // starts 0, 8, 12

INSTANTIATE_TEST_SUITE_P(
    Keys, CaretMoveTest,
    ::testing::Values(
        MoveCase{kLines, 8, EditKey::Left, false, 8},  // not to the previous line
        MoveCase{kLines, 3, EditKey::Left, false, 2},
        MoveCase{kLines, 6, EditKey::Right, false, 6},    // stays at the line end
        MoveCase{kLines, 23, EditKey::Right, false, 23},  // and at the text end
        MoveCase{"\tab", 0, EditKey::Right, false, 1},    // a TAB is passed
        MoveCase{kLines, 4, EditKey::Up, false, 4},       // first line
        MoveCase{kLines, 17, EditKey::Up, false, 10},     // column 5 of "xy" is its end
        MoveCase{kLines, 5, EditKey::Down, false, 10},
        MoveCase{kLines, 9, EditKey::Down, false, 13},
        MoveCase{kLines, 20, EditKey::Down, false, 12},   // last line: to its start
        MoveCase{"abc\r\n", 2, EditKey::Down, false, 0},  // the next line is empty and last
        MoveCase{kLines, 10, EditKey::Home, false, 8}, MoveCase{kLines, 1, EditKey::End, false, 6},
        MoveCase{kLines, 9, EditKey::PageDown, false, 23},  // shorter than a page
        MoveCase{kLines, 20, EditKey::PageUp, false, 6},    // to the top line, column 8 or its end
        MoveCase{kLines, 4, EditKey::PageUp, false, 0},     // on the top line
        MoveCase{kLines, 10, EditKey::Home, true, 0},
        MoveCase{kLines, 10, EditKey::PageDown, true, 23},
        MoveCase{"abc def", 7, EditKey::Left, true, 4},      // word left from the line end
        MoveCase{"abc def", 0, EditKey::Right, true, 4},     // word right from the line start
        MoveCase{"abc def ghi", 8, EditKey::Left, true, 4},  // from a word start
        MoveCase{"ab\r\ncd", 4, EditKey::Left, true, 0},
        MoveCase{"<B>one</B> two", 14, EditKey::Left, true, 11},
        MoveCase{"<B>one</B> two", 0, EditKey::Right, true, 1},
        MoveCase{"one two", 4, EditKey::Right, true, 7},  // the last word: to the end
        MoveCase{kLines, 10, EditKey::Up, true, 10}));    // not a Ctrl key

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
