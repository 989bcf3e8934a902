/*
 * Checks the Czech status-line hints. PopupHintFor picks a popup's hint from its first command and
 * item count, ItemHint maps single commands, and MenuHints shows the hints on a StatusLine while a
 * menu is open.
 */
#include <gtest/gtest.h>

#include "furniture/menu_hints.h"
#include "furniture/status_line.h"
#include "furniture/status_line_state.h"
#include "unit/fake_platform.h"

namespace vix {
namespace {

TEST(PopupHint, ByFirstItemThenBySize) {
  struct Case {
    CommandId first;
    std::size_t count;
    const char* hint;
    bool beep;
  } cases[] = {
      {24331, 12, "Práce se soubory, otevírání a ukládání, konec...", false},
      {542, 18, "Speciální znaky:  <,>,\",&", false},
      {61728, 9, "Systémové menu...", false},
      {0, 17, "HTML tagy...", false},
      {105, 1, "", true},
      {0, 16, "", true},
  };
  // The same first item gives a hint with 17 items and none with 16. Whenever there is no hint,
  // the case expects a beep.
  for (const Case& c : cases) {
    const PopupHint hint = PopupHintFor(c.first, c.count);
    EXPECT_EQ(hint.text, c.hint) << c.first;
    EXPECT_EQ(hint.beep, c.beep) << c.first;
  }
  // A popup whose first item is a submenu counts as none of the table.
  const std::vector<MenuItem> popup{{"&Sub", 0, 0, {{"&B", 601, 0, {}}}}};
  EXPECT_TRUE(PopupHintFor(popup).beep);
}

TEST(ItemHint, RecentFilesUserTagsAndTheStringTable) {
  // 201 and 210 share one hint, as do 4007 and 4100; 620 has none and gives the empty string.
  EXPECT_EQ(ItemHint(201), "Otevření již dříve editovaného souboru...");
  EXPECT_EQ(ItemHint(210), "Otevření již dříve editovaného souboru...");
  EXPECT_EQ(ItemHint(4007), "Vyberte uživatelský tag, který se má vložit...");
  EXPECT_EQ(ItemHint(4100), "Vyberte uživatelský tag, který se má vložit...");
  EXPECT_EQ(ItemHint(24333), "Uložení souboru (Ctrl+S)");
  EXPECT_EQ(ItemHint(61472), "Minimalizace okna do podoby ikony");
  EXPECT_EQ(ItemHint(620), "");
}

TEST(MenuHints, FlagsAndStatusLineWhileBrowsingAMenu) {
  test::FakePlatform platform;
  StatusLine status;
  StatusLineState hold;
  hold.Hold(30);
  MenuHints hints(status, platform, hold);
  // The red set here is not used for hints: the hint is drawn in black, and it is shown even while
  // the hold is set.
  status.SetTextColor(MakeRgb(255, 0, 0));
  hints.ItemSelected(535);
  EXPECT_EQ(status.Text(), "Přepnout na další okno");
  EXPECT_EQ(status.DrawnColor(), Rgb{0});
  EXPECT_TRUE(hints.MenuOpen());
  EXPECT_TRUE(hints.Tracking());
  hints.PopupSelected(105, 1);
  EXPECT_EQ(platform.beeps, 1);
  EXPECT_EQ(status.Text(), "");
  hints.MenuClosed();
  EXPECT_FALSE(hints.MenuOpen());
  EXPECT_FALSE(hints.Tracking());
  // Closing the menu ends tracking, releases the hold and leaves the line empty.
  EXPECT_FALSE(hold.Held());
  EXPECT_EQ(status.Text(), "");
}

}  // namespace
}  // namespace vix
