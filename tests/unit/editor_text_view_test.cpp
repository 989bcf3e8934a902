#include <gtest/gtest.h>

#include "editor/view_edits.h"
#include "editor_view_fixture.h"

namespace vix {
namespace {

using test::ViewFixture;

TEST_F(ViewFixture, GridArithmetic) {
  EXPECT_EQ(view.VisibleLines(), 24);
  view.SetClientSize(303, 100);  // a window 40 cells wide with its scroll bar
  EXPECT_EQ(view.WrapColumns(), 35);
  EXPECT_EQ(view.Wrap().columns, 35);
  SetText("a\r\nb\r\nc");
  view.PaintFull();
  EXPECT_EQ(view.Ranges(), (ScrollRanges{200, 3, 8, 4}));
}

TEST_F(ViewFixture, WindowSizeFollowsTheWindowArithmetic) {
  struct Case {
    int width, height, lines, columns;
  } cases[] = {{640, 480, 26, 75}, {320, 480, 26, 35}, {640, 100, 2, 75}};
  for (const auto& c : cases) {
    view.SetWindowSize(c.width, c.height);
    EXPECT_EQ(view.VisibleLines(), c.lines) << c.height;
    EXPECT_EQ(view.WrapColumns(), c.columns) << c.width;
    EXPECT_EQ(view.Wrap().columns, c.columns);
  }
}

TEST_F(ViewFixture, CaretScrollsRightAndBackInSteps) {
  SetText(std::string(300, 'x'), 0);
  doc.SetSelection(150, 150);
  view.ScrollCaretIntoView();
  EXPECT_GT(view.ScrollX(), 150 - view.WrapColumns());
  EXPECT_LE(view.ScrollX(), 150);
  EXPECT_TRUE(view.TakePendingRepaint().full);
  doc.SetSelection(10, 10);
  view.ScrollCaretIntoView();
  EXPECT_EQ(view.ScrollX(), 9);
}

TEST_F(ViewFixture, CaretScrollsVerticallyToKeepItsLineInView) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "line\r\n";
  SetText(text, 0);
  state.ctrl_down = true;
  Press(EditKey::End);
  EXPECT_EQ(view.ScrollY(), 100 - view.VisibleLines());
  EXPECT_EQ(view.TopLine(), view.ScrollY());
  Press(EditKey::Home);
  EXPECT_EQ(view.ScrollY(), 0);
  state.ctrl_down = false;
  Press(EditKey::PageDown);  // to the last line in view
  EXPECT_EQ(doc.GetLineFromPos(doc.SelEnd()), 24);
  EXPECT_EQ(view.ScrollY(), 0);
  Press(EditKey::PageDown);  // from there a page further
  EXPECT_EQ(doc.GetLineFromPos(doc.SelEnd()), 48);
  EXPECT_EQ(view.ScrollY(), 24);
}

TEST_F(ViewFixture, CaretBlinksByTheHundredthsOfTheClock) {
  SetText("abc", 1);
  EXPECT_TRUE(view.CaretOn());
  EXPECT_TRUE(view.CaretDrawn());
  EXPECT_EQ(view.CaretBar(), (PixelRect{2 + 1 + 8, 5, 2 + 1 + 8 + 2, 15}));
  const std::pair<int, bool> kTicks[] = {{10, true}, {31, false}, {49, false}, {50, true},
                                         {80, true}, {81, false}, {99, false}, {0, true}};
  for (const auto& [hundredths, drawn] : kTicks) {
    platform.clock.hundredths = hundredths;
    view.CaretBlinkTick();
    EXPECT_EQ(view.CaretDrawn(), drawn) << hundredths;
  }
  doc.SetSelection(0, 2);  // never drawn over a selection
  view.CaretBlinkTick();
  EXPECT_FALSE(view.CaretDrawn());
  doc.SetSelection(1, 1);
  view.SetFocus(false);
  view.CaretBlinkTick();
  EXPECT_FALSE(view.CaretOn());
  EXPECT_FALSE(view.CaretDrawn());
}

TEST_F(ViewFixture, CaretStaysOffWhileKeysAreWaiting) {
  SetText("abcdef", 0);
  bool pending = true;
  view.SetKeyPendingQuery([&] { return pending; });
  Press(EditKey::Right);
  EXPECT_FALSE(view.CaretDrawn());
  pending = false;
  Press(EditKey::Right);
  EXPECT_TRUE(view.CaretDrawn());
  EXPECT_EQ(view.PaintFull().caret, view.CaretBar());
}

TEST_F(ViewFixture, RepaintFollowsTheEdit) {
  SetText("ab\r\ncd", 1);
  Type("x");
  PendingRepaint r = view.TakePendingRepaint();
  EXPECT_FALSE(r.full);
  EXPECT_EQ(r.lines, (std::pair<std::uint16_t, std::uint16_t>{0, 0}));
  Type("\r");
  EXPECT_TRUE(view.TakePendingRepaint().full);
  view.PaintFull();
  view.TakePendingRepaint();
  const PixelRect before = view.CaretBar();
  Press(EditKey::Right);
  r = view.TakePendingRepaint();
  EXPECT_FALSE(r.full);
  // The bar is erased where it stood and drawn where the caret went.
  EXPECT_EQ(r.caret_bars, (std::vector<PixelRect>{before, view.CaretBar()}));
  ShiftPress(EditKey::Right);
  EXPECT_TRUE(view.TakePendingRepaint().full);
}

// The view decides from what changed: typing within a line repaints that
// line, a new line break the whole view.
TEST_F(ViewFixture, AnEditWithinALineRepaintsOnlyThatLine) {
  SetText("ab\r\ncd\r\nef", 5);
  Type("x");
  PendingRepaint p = view.TakePendingRepaint();
  EXPECT_FALSE(p.full);
  ASSERT_TRUE(p.lines);
  EXPECT_EQ(*p.lines, (std::pair<std::uint16_t, std::uint16_t>{1, 1}));
  Type("\r");
  EXPECT_TRUE(view.TakePendingRepaint().full);
}

// A command's edit runs with the caret hidden: the view does not follow the
// caret until the outermost RestoreCaret, which shows it in view again.
TEST_F(ViewFixture, CommandEditsShowTheCaretAgainInView) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "line\r\n";
  SetText(text, 0);
  view.HideCaret();
  view.HideCaret();
  doc.SetSelection(590, 590);  // on line 98
  EXPECT_FALSE(view.CaretOn());
  view.RestoreCaret();
  EXPECT_EQ(view.ScrollY(), 0);
  view.RestoreCaret();
  EXPECT_TRUE(view.CaretOn());
  EXPECT_EQ(view.ScrollY(), 98 - view.VisibleLines());

  // Undo puts the deletion back, the caret after it and in view.
  doc.SetSelection(0, 4);
  doc.DeleteSelection();
  doc.SetSelection(590, 590);
  UndoInView(view);
  EXPECT_EQ(doc.Text(), text);
  EXPECT_EQ(doc.SelEnd(), 4);
  EXPECT_EQ(view.ScrollY(), 0);
  EXPECT_TRUE(view.CaretOn());
}

}  // namespace
}  // namespace vix
