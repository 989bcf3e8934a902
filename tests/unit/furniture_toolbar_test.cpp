/*
 * Tests the toolbars from their resource data up to the mouse. It covers the items each bar holds,
 * the command a shifted or right click posts, how buttons advance along the dock side and where
 * each piece of furniture docks. A button press captures the mouse and is decided by where the
 * release falls, and moving onto another button moves the press there. Hover hints are shared by
 * every toolbar built on the same HoverHints and appear after kToolTipTicks ticks.
 */
#include <gtest/gtest.h>

#include "furniture/toolbar.h"
#include "resources/string_table.h"

namespace vix {
namespace {

// The left toolbar: 601 at the top, buttons 40 x 22 from (3, 3) downwards.
class LeftToolbar : public ::testing::Test {
 protected:
  // Returns the centre of the button that carries `id`. When there is none it records a failure
  // and returns a default point, so the test goes on.
  Point Centre(CommandId id) const {
    for (const ToolButton& b : bar.Buttons())
      if (b.command == id)
        return {(b.rect.left + b.rect.right) / 2, (b.rect.top + b.rect.bottom) / 2};
    ADD_FAILURE() << "no button " << id;
    return {};
  }
  // A reference cannot be returned empty, so a missing button throws instead of returning.
  const ToolButton& Button(CommandId id) const {
    for (const ToolButton& b : bar.Buttons())
      if (b.command == id) return b;
    throw std::logic_error("no button");
  }

  // Declared before `bar`, which keeps a reference to it, so it is built first and outlives the
  // bar.
  HoverHints hover;
  // The 2 is the owner number that hints from this bar carry.
  Toolbar bar{ToolLeftData(), DockSide::kLeft, 2, hover};
};

// Which commands the buttons carry is checked against the command registry
// (app_command_registry_test.cpp).
TEST(ToolbarData, ResourcesHoldTheirItems) {
  // Open and save have pictures of their own numbers.
  EXPECT_EQ(ToolUpData().items[0].bitmap, 502);
  // The value of a button item is the command it posts.
  EXPECT_EQ(ToolUpData().items[0].value, 24332);
  EXPECT_TRUE(ToolUpData().items[4].IsGap());
  // A gap's value is its width in pixels, as the layout test below shows.
  EXPECT_EQ(ToolUpData().items[4].value, 5);
  // Every button on all three bars must have a label, a string for its command and a string for
  // its shifted command.
  for (const ToolBarData* data : {&ToolUpData(), &ToolLeftData(), &ToolRightData()})
    for (const ToolBarItem& item : data->items)
      if (!item.IsGap()) {
        EXPECT_FALSE(item.label.empty()) << item.value;
        EXPECT_FALSE(StringText(item.value).empty()) << item.value;
        EXPECT_FALSE(StringText(ShiftCommandMap(item.value)).empty()) << item.value;
      }
}

TEST(ToolbarData, ShiftCommandMap) {
  // Each pair is a button's command and the command posted with shift. 601 and 109 map to
  // themselves, so a shifted click on them posts the plain command.
  const std::pair<CommandId, CommandId> cases[] = {{24333, 536}, {24332, 24331}, {505, 529},
                                                   {516, 578},   {603, 803},     {608, 808},
                                                   {114, 115},   {601, 601},     {109, 109}};
  for (auto [button, extended] : cases) EXPECT_EQ(ShiftCommandMap(button), extended) << button;
}

// Buttons are two pixels wider and taller than their bitmaps and start at (3, 3). A gap shifts the
// next button by its value, and a bar is 8 pixels deeper than a button across the dock side.
TEST(ToolbarLayout, ItemsAdvanceAlongTheDockSide) {
  HoverHints hover;
  Toolbar up(ToolUpData(), DockSide::kTop, 1, hover);
  const ToolBarData& data = ToolUpData();
  const int w = data.bitmap_width + 2;
  EXPECT_EQ(up.Buttons().front().rect, (Rect{3, 3, 3 + w, 3 + data.bitmap_height + 2}));
  // Open, save, preview, check, then the 5-pixel gap before find.
  EXPECT_EQ(up.Buttons()[4].rect.left, 3 + 4 * w + 5);
  EXPECT_EQ(up.Height(), data.bitmap_height + 2 + 8);

  Toolbar right(ToolRightData(), DockSide::kRight, 3, hover);
  EXPECT_EQ(right.Width(), ToolRightData().bitmap_width + 2 + 8);
  // On a vertical bar the same gap pushes the fourth button down by 5 pixels.
  EXPECT_EQ(right.Buttons()[3].rect.top, 3 + 3 * (ToolRightData().bitmap_height + 2) + 5);
}

TEST(Docking, FurnitureTakesItsSidesInCreationOrder) {
  // The frame is 1000 x 700; the top bar is 30 high, and the left and right bars are 48 and 50
  // wide.
  const FurnitureLayout l = LayoutFurniture({0, 0, 1000, 700}, 30, 48, 50);
  // Toolbars reach one pixel past the frame on their outer edges: -1, 1001 and 701.
  EXPECT_EQ(l.tool_up, (Rect{-1, -1, 1001, 29}));
  // The side bars begin at 28, one pixel under the top bar's bottom edge at 29.
  EXPECT_EQ(l.tool_left, (Rect{-1, 28, 47, 701}));
  EXPECT_EQ(l.tool_right, (Rect{951, 28, 1001, 701}));
  // The status line is 20 high and lies between the side bars. The window bar is 28 high above it,
  // and each overlaps its neighbour by one pixel.
  EXPECT_EQ(l.status_line, (Rect{46, 681, 952, 701}));
  EXPECT_EQ(l.window_bar, (Rect{46, 654, 952, 682}));
  // The client area keeps what the furniture leaves: 47 to 951 across and 29 to 654 down.
  EXPECT_EQ(l.client, (Rect{47, 29, 951, 654}));
}

// A press marks the button and captures the mouse. A release over the same button posts its
// command and clears both marks.
TEST_F(LeftToolbar, ClickPostsOnReleaseInside) {
  bar.ButtonDown(Centre(601));
  EXPECT_TRUE(Button(601).pressed);
  EXPECT_TRUE(bar.Captured());
  // The third argument is the shift state at release.
  const ToolbarAction a = bar.ButtonUp(MouseButton::kLeft, Centre(601), false);
  EXPECT_EQ(a.post, CommandId{601});
  EXPECT_TRUE(a.press_ended);
  EXPECT_FALSE(Button(601).pressed);
  EXPECT_FALSE(bar.Captured());
}

// Either shift at release or the right button posts ShiftCommandMap's value: 603 gives 803. 601
// maps to itself, so the right button still posts 601.
TEST_F(LeftToolbar, ShiftAtReleaseOrRightButtonPostsTheExtendedCommand) {
  bar.ButtonDown(Centre(603));
  EXPECT_EQ(bar.ButtonUp(MouseButton::kLeft, Centre(603), true).post, CommandId{803});
  bar.ButtonDown(Centre(603));
  EXPECT_EQ(bar.ButtonUp(MouseButton::kRight, Centre(603), false).post, CommandId{803});
  bar.ButtonDown(Centre(601));
  EXPECT_EQ(bar.ButtonUp(MouseButton::kRight, Centre(601), false).post, CommandId{601});
}

// MouseMove takes the point, shift, whether this is a timer tick and whether the window is active.
TEST_F(LeftToolbar, MovingOffAndBackDecidesWhetherTheReleasePosts) {
  const Point outside{200, Centre(601).y};
  bar.ButtonDown(Centre(601));
  // Leaving the button lifts it but keeps the capture. A release there posts nothing but still
  // ends the press.
  bar.MouseMove(outside, false, false, true);
  EXPECT_FALSE(Button(601).pressed);
  const ToolbarAction off = bar.ButtonUp(MouseButton::kLeft, outside, false);
  EXPECT_FALSE(off.post);
  EXPECT_TRUE(off.press_ended);

  bar.ButtonDown(Centre(601));
  bar.MouseMove(outside, false, false, true);
  // Coming back while the press lasts marks the button again, and the release posts as usual.
  bar.MouseMove(Centre(601), false, false, true);
  EXPECT_TRUE(Button(601).pressed);
  EXPECT_EQ(bar.ButtonUp(MouseButton::kLeft, Centre(601), false).post, CommandId{601});
}

// Dragging onto another button ends the first press without posting and presses the new button.
// Its release posts the new button's command.
TEST_F(LeftToolbar, DraggingOntoAnotherButtonPressesItInstead) {
  bar.ButtonDown(Centre(601));
  const ToolbarAction drag = bar.MouseMove(Centre(602), false, false, true);
  EXPECT_FALSE(drag.post);
  EXPECT_TRUE(drag.press_ended);
  EXPECT_FALSE(Button(601).pressed);
  EXPECT_TRUE(Button(602).pressed);
  EXPECT_EQ(bar.ButtonUp(MouseButton::kLeft, Centre(602), false).post, CommandId{602});
}

TEST_F(LeftToolbar, GapsAreNeverHitAndDisabledButtonsPostNothing) {
  const Rect tt = Button(541).rect;
  // One pixel below button 541 lies a gap, and a press there captures nothing.
  const Point in_gap{tt.left + 5, tt.bottom + 1};
  bar.ButtonDown(in_gap);
  EXPECT_FALSE(bar.Captured());

  // EnableCommand reports true only when the state changes, so the second identical call returns
  // false.
  EXPECT_TRUE(bar.EnableCommand(601, false));
  EXPECT_FALSE(bar.EnableCommand(601, false));
  EXPECT_FALSE(Button(601).enabled);
  // A disabled button can be pressed and released, but the release posts nothing.
  bar.ButtonDown(Centre(601));
  const ToolbarAction a = bar.ButtonUp(MouseButton::kLeft, Centre(601), false);
  EXPECT_FALSE(a.post);
  EXPECT_TRUE(a.press_ended);
}

TEST_F(LeftToolbar, HintAppearsAfterFiveTicksAndFollowsThePointer) {
  const Point b = Centre(601);
  // Arrival is not a tick. The hint then needs kToolTipTicks ticks, so it stays hidden through
  // tick kToolTipTicks - 1 and shows on the next one.
  bar.MouseMove(b, false, false, true);  // the pointer arrives
  for (int tick = 1; tick < kToolTipTicks; ++tick) {
    bar.MouseMove(b, false, true, true);
    EXPECT_FALSE(hover.Shown()) << tick;
  }
  bar.MouseMove(b, false, true, true);
  ASSERT_TRUE(hover.Shown());
  EXPECT_EQ(hover.Shown()->text, StringText(601));
  // The hint is anchored at the button's left edge, 7 pixels below its bottom.
  EXPECT_EQ(hover.Shown()->anchor, (Point{Button(601).rect.left, Button(601).rect.bottom + 7}));
  EXPECT_EQ(hover.Shown()->owner, 2);

  // Onto the next button: the hint changes at the next tick.
  bar.MouseMove(Centre(602), false, false, true);
  EXPECT_FALSE(hover.Shown());
  bar.MouseMove(Centre(602), false, true, true);
  ASSERT_TRUE(hover.Shown());
  EXPECT_EQ(hover.Shown()->command, 602);

  // Off the buttons the owner's hint closes; another toolbar leaves it.
  HoverHints& shared = hover;
  Toolbar up(ToolUpData(), DockSide::kTop, 1, shared);
  // A bar closes only hints it owns: owner 1 moving off its buttons leaves owner 2's hint. Owner 2
  // moving off its buttons closes it.
  up.MouseMove({500, 500}, false, true, true);
  EXPECT_TRUE(hover.Shown());
  bar.MouseMove({200, 1}, false, true, true);
  EXPECT_FALSE(hover.Shown());
}

TEST(HoverHints, ShiftShowsTheExtendedHintAndAnInactiveWindowNone) {
  HoverHints hover;
  Toolbar up(ToolUpData(), DockSide::kTop, 1, hover);
  const Point open{5, 5};
  // With the window inactive, no number of ticks shows a hint.
  for (int tick = 0; tick <= kToolTipTicks; ++tick) up.MouseMove(open, false, true, false);
  EXPECT_FALSE(hover.Shown());
  // (5, 5) lies in the first button, whose command 24332 shifts to 24331, so the held shift shows
  // the shifted hint.
  for (int tick = 0; tick <= kToolTipTicks; ++tick) up.MouseMove(open, true, true, true);
  ASSERT_TRUE(hover.Shown());
  EXPECT_EQ(hover.Shown()->command, 24331);
  // A click closes the hint.
  up.ButtonDown(open);
  up.ButtonUp(MouseButton::kLeft, open, false);
  EXPECT_FALSE(hover.Shown());
}

TEST(ToolTipRect, StaysOnTheScreen) {
  // The rectangle is 6 pixels wider and 3 taller than the text: 80 x 12 gives 86 x 15.
  EXPECT_EQ(ToolTipRect({100, 50}, 80, 12, 1024), (Rect{100, 50, 186, 65}));
  // An anchor at 1000 would end at 1086, past the 1024-pixel screen, so the rectangle is moved
  // left to end at 1024 and starts at 938.
  EXPECT_EQ(ToolTipRect({1000, 50}, 80, 12, 1024), (Rect{938, 50, 1024, 65}));
}

TEST(ToolbarPaint, PreviewPictureFollowsTheBrowserAndTheMarkNeedsHeight) {
  HoverHints hover;
  Toolbar up(ToolUpData(), DockSide::kTop, 1, hover);
  const ToolButton& preview = up.Buttons()[2];
  // The preview button's picture depends on the browser path: empty or the Netscape path gives
  // 622, the other two paths give 623. Other buttons keep their own bitmap.
  EXPECT_EQ(ButtonBitmap(preview, ""), 622);
  EXPECT_EQ(ButtonBitmap(preview, "C:\\NETSCAPE\\Netscape.exe"), 622);
  EXPECT_EQ(ButtonBitmap(preview, "C:\\IE\\IEXPLORE.EXE"), 623);
  EXPECT_EQ(ButtonBitmap(preview, "/usr/bin/firefox"), 623);
  EXPECT_EQ(ButtonBitmap(up.Buttons()[0], "/usr/bin/firefox"), 502);

  Toolbar right(ToolRightData(), DockSide::kRight, 3, hover);
  // A right bar shows no mark at height 350 but does at 400; a top bar shows none at 400.
  EXPECT_FALSE(MarkRect(right, 350));
  EXPECT_EQ(MarkRect(right, 400), (Rect{3, 363, 47, 397}));
  EXPECT_FALSE(MarkRect(up, 400));
}

}  // namespace
}  // namespace vix
