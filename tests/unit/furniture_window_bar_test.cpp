/*
 * Tests the window bar, which shows one button per open document in slot order. It checks the
 * captions, pictures and rectangles Repaint lays out, which slot a click hits, how long captions
 * are shortened and when the bar reports that a repaint is needed.
 */
#include <gtest/gtest.h>

#include "furniture/window_bar.h"
#include "resources/toolbar_data.h"

namespace vix {
namespace {

// Six pixels a character, bold or not.
int SixPerCharacter(std::string_view text, bool) {
  int characters = 0;
  // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10, so "ů"
  // costs 6 pixels and not 12.
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  return 6 * characters;
}

TEST(WindowBar, ButtonsFollowSlotOrderWithoutGaps) {
  WindowBar bar;
  const std::vector<WindowBarEntry> docs{{0, "/home/u/a.htm", false}, {2, "", true}};
  // Slots 0 and 2 with 2 active: two buttons, with no space kept for the empty slot 1.
  bar.Repaint(docs, 2, SixPerCharacter);
  ASSERT_EQ(bar.Buttons().size(), 2u);
  const WindowBarButton& second = bar.Buttons()[1];
  EXPECT_EQ(bar.Buttons()[0].caption, "a.htm");
  EXPECT_FALSE(bar.Buttons()[0].active);
  EXPECT_EQ(bar.Buttons()[0].bitmap, kBitmapSaved);
  // An untitled document gets a fixed caption, and a modified one gets the modified picture.
  EXPECT_EQ(second.caption, "Nepojmenovaný");
  EXPECT_TRUE(second.active);
  EXPECT_EQ(second.bitmap, kBitmapModified);
  EXPECT_EQ(second.rect, (Rect{145, 4, 270, 21}));
  EXPECT_EQ(second.caption_center_x, 214);
  EXPECT_EQ(second.picture, (Point{147, 7}));

  // Click returns the slot, 2, and not the button's index, 1.
  EXPECT_EQ(bar.Click({150, 10}), 2);
  EXPECT_EQ(bar.Click({20, 10}), 0);
}

TEST(WindowBar, ClicksBesideTheButtonsDoNothing) {
  WindowBar bar;
  const std::vector<WindowBarEntry> docs{{0, "a.htm", false}, {1, "b.htm", false}};
  bar.Repaint(docs, 0, SixPerCharacter);
  // These points lie before, above, below or past the buttons.
  const Point ignored[] = {{135 + 10, 10},     {5, 10}, {20, 3}, {20, 23},
                           {2 * 135 + 20, 10}, {-5, 10}};
  for (Point p : ignored) EXPECT_FALSE(bar.Click(p)) << p.x << "," << p.y;
  // Still a hit at y = 22, one pixel below the rectangle's bottom of 21.
  EXPECT_EQ(bar.Click({135 + 11, 22}), 1);
}

TEST(WindowBar, LongCaptionsLoseFourCharactersOnce) {
  // 16 characters make 96 pixels, within the 100-pixel limit, so only the directory goes.
  EXPECT_EQ(WindowBarCaption("/d/abcdefghijkl.htm", false, SixPerCharacter), "abcdefghijkl.htm");
  // 22 characters = 132 pixels: cut once, even though still wider than 100.
  EXPECT_EQ(WindowBarCaption("/d/abcdefghijklmnopqr.htm", false, SixPerCharacter),
            "abcdefghijklmnopqr");
  // Whole characters go, never half of one.
  EXPECT_EQ(WindowBarCaption("/d/kůň.htm", false, SixPerCharacter), "kůň.htm");
  // 17 characters make 102 pixels, so four whole characters are cut even though some are two bytes
  // long.
  EXPECT_EQ(WindowBarCaption("/d/žluťoučký_kůň.htm", false, SixPerCharacter), "žluťoučký_kůň");
}

TEST(WindowBar, NoticesModifiedFlagsNamesAndTheActiveDocument) {
  WindowBar bar;
  std::vector<WindowBarEntry> docs{{0, "a.htm", false}, {1, "b.htm", false}};
  bar.Repaint(docs, 0, SixPerCharacter);
  // HasChanges compares with the last Repaint: the same documents and active slot give false,
  // while a new active slot, modified flag or file name gives true.
  EXPECT_FALSE(bar.HasChanges(docs, 0));
  EXPECT_TRUE(bar.HasChanges(docs, 1));
  docs[1].modified = true;
  EXPECT_TRUE(bar.HasChanges(docs, 0));
  bar.Repaint(docs, 0, SixPerCharacter);
  docs[1].file_name = "c.htm";
  EXPECT_TRUE(bar.HasChanges(docs, 0));
  // A bar never painted reports changes even for an empty list.
  EXPECT_TRUE(WindowBar().HasChanges({}, 99));
}

}  // namespace
}  // namespace vix
