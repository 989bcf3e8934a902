#include <gtest/gtest.h>

#include "editor_view_fixture.h"
#include "resources/popup_menus.h"

namespace vix {
namespace {

using test::ViewFixture;

TEST_F(ViewFixture, PositionFromPointClampsToLinesAndLineEnds) {
  SetText("abcdef\r\nxy\r\nlast");
  EXPECT_EQ(mouse.PositionFromPoint(0, 0), 0);
  EXPECT_EQ(mouse.PositionFromPoint(8 * 3 + 7, 15), 3);
  EXPECT_EQ(mouse.PositionFromPoint(8 * 40, 16), 10);  // right of "xy": its end
  EXPECT_EQ(mouse.PositionFromPoint(8, 16 * 30), 13);  // below the text: last line
  EXPECT_EQ(mouse.PositionFromPoint(-20, -20), 0);     // dragged above and left
  view.ScrollTo(2, 1);
  EXPECT_EQ(mouse.PositionFromPoint(0, 0), 10);
}

TEST_F(ViewFixture, DragSelectsFromThePressPoint) {
  SetText("0123456789\r\nabcdefghij");
  mouse.LeftButtonDown(8 * 5, 0);
  EXPECT_EQ(doc.SelStart(), 5);
  EXPECT_EQ(doc.SelEnd(), 5);
  EXPECT_TRUE(view.MouseCaptured());
  mouse.MouseMove(8 * 2, 16, true);
  EXPECT_EQ(doc.SelStart(), 5);
  EXPECT_EQ(doc.SelEnd(), 14);
  EXPECT_FALSE(doc.SelReversed());
  view.TakePendingRepaint();
  mouse.MouseMove(8 * 1, 0, true);  // back before the press point
  EXPECT_EQ(doc.SelStart(), 1);
  EXPECT_EQ(doc.SelEnd(), 5);
  EXPECT_TRUE(doc.SelReversed());
  EXPECT_TRUE(view.TakePendingRepaint().full);
  mouse.LeftButtonUp();
  EXPECT_FALSE(view.MouseCaptured());
  mouse.MouseMove(8 * 9, 0, true);  // no capture: nothing
  EXPECT_EQ(doc.SelStart(), 1);
  // A new press starts afresh.
  mouse.LeftButtonDown(8 * 7, 0);
  mouse.MouseMove(8 * 8, 0, true);
  EXPECT_EQ(doc.SelStart(), 7);
  EXPECT_EQ(doc.SelEnd(), 8);
  EXPECT_FALSE(doc.SelReversed());
}

// The press and release before the double click select nothing; the double
// click takes the word, and a jitter of the mouse before the release keeps it.
TEST_F(ViewFixture, DoubleClickSelectsTheWordUnderThePoint) {
  SetText("<P>one\r\n<A HREF=\"x.htm\">");
  mouse.LeftButtonDown(8 * 6, 16);
  mouse.LeftButtonUp();
  mouse.LeftButtonDoubleClick(8 * 6, 16);
  EXPECT_EQ(doc.GetSubText(doc.SelStart(), doc.SelEnd()), U"HREF");
  EXPECT_EQ(doc.CaretPos(), doc.SelEnd());
  EXPECT_FALSE(view.MouseCaptured());
  mouse.MouseMove(8 * 9, 16, true);
  EXPECT_EQ(doc.GetSubText(doc.SelStart(), doc.SelEnd()), U"HREF");
  mouse.LeftButtonDoubleClick(8 * 30, 0);  // right of "<P>one": its last word
  EXPECT_EQ(doc.GetSubText(doc.SelStart(), doc.SelEnd()), U"one");
}

// As in X programs: the caret goes to the point, whatever was selected, and
// the primary selection goes in there as a paste; the clipboard plays no
// part.
TEST_F(ViewFixture, MiddleClickPastesThePrimarySelectionAtThePoint) {
  SetText("0123456789");
  doc.SetSelection(0, 3);
  platform.primary = "ab";
  platform.clipboard = "clip";
  platform.has_clipboard = true;
  mouse.MiddleButtonDown(8 * 5, 0);
  EXPECT_EQ(doc.Text(), "01234ab56789");
  EXPECT_EQ(doc.SelStart(), 7);
  EXPECT_EQ(doc.SelEnd(), 7);
  EXPECT_TRUE(doc.IsModified());

  platform.primary.reset();  // nothing selected anywhere: only the caret moves
  mouse.MiddleButtonDown(8 * 2, 0);
  EXPECT_EQ(doc.Text(), "01234ab56789");
  EXPECT_EQ(doc.CaretPos(), 2);
  EXPECT_EQ(platform.clipboard, "clip");
}

TEST_F(ViewFixture, RightClickShowsTheEditOrTheTagMenu) {
  platform.menu_choice = 24321;
  EXPECT_EQ(RightButtonMenu(platform, false), 24321);
  EXPECT_EQ(RightButtonMenu(platform, true), 24321);
  EXPECT_EQ(platform.menus_shown, (std::vector<std::string>{"editmenu", "hotmenu"}));
  // Both open centred on a point 80 pixels right of the click.
  for (const PopupPlacement& p : platform.placements) {
    EXPECT_EQ(p.anchor, PopupPlacement::Anchor::CursorCentred);
    EXPECT_EQ(p.dx, 80);
  }
}

TEST(PopupMenus, HoldTheirCommandsInOrder) {
  std::vector<CommandId> edit;
  for (const MenuItem& item : EditMenu().items) edit.push_back(item.command);
  EXPECT_EQ(edit, (std::vector<CommandId>{535, 622, 103, 24325, 24320, 24321, 24322, 24323, 24326,
                                          24327, 24328, 112}));
  const auto& hot = HotMenu().items;
  ASSERT_EQ(hot.size(), 11u);
  EXPECT_EQ(hot[9].text, "&Speciální znaky");
  std::vector<CommandId> special;
  for (const MenuItem& item : hot[9].children) special.push_back(item.command);
  EXPECT_EQ(special, (std::vector<CommandId>{551, 552, 553, 554, 533, 542, 555}));
  EXPECT_EQ(hot[10].command, 599);
}

}  // namespace
}  // namespace vix
