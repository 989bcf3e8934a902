/*
 * Tests RecentFiles and ShortenPath. Names are added in the order their files close, and Entry is
 * counted from 1, giving "" past the end. RebuildMenu returns a menu only when the list has
 * changed since the last rebuild, with at most five items numbered from id 201.
 */
#include <gtest/gtest.h>

#include "app/recent_files.h"

namespace vix {
namespace {

// Adds the names in turn, so the last one given becomes Entry(1).
RecentFiles ClosedInOrder(std::initializer_list<const char*> names) {
  RecentFiles recent;
  for (const char* name : names) recent.Add(name);
  return recent;
}

TEST(RecentFilesTest, KeepsSixMostRecentFirstAndShowsFive) {
  RecentFiles recent = ClosedInOrder({"/d/1", "/d/2", "/d/3", "/d/4", "/d/5", "/d/6", "/d/7"});
  EXPECT_EQ(recent.Entry(1), "/d/7");
  EXPECT_EQ(recent.Entry(6), "/d/2");  // /d/1 fell off the end
  auto menu = recent.RebuildMenu();
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->items.size(), 5u);
  EXPECT_EQ(menu->items[0].text, "&1 /d/7");
  EXPECT_EQ(menu->items[0].id, 201);
  EXPECT_EQ(menu->items[4].id, 205);
  EXPECT_EQ(recent.MenuItemCount(), 6);
  EXPECT_FALSE(recent.RebuildMenu());  // nothing changed since

  // /d/2 moves from sixth to fifth place, so it becomes the last item shown and Entry(6) is empty.
  recent.Remove("/d/5");  // opened again: the sixth comes into view
  menu = recent.RebuildMenu();
  ASSERT_TRUE(menu);
  // Six is the MenuItemCount reported after the previous rebuild.
  EXPECT_EQ(menu->removed, 6);
  EXPECT_EQ(menu->items.back().text, "&5 /d/2");
  EXPECT_EQ(recent.Entry(6), "");
}

TEST(RecentFilesTest, AddingAgainMovesANameToTheTopAndRemovesEverySpelling) {
  // "/d/a" and "/d/./a" name the same file, so the later spelling takes the top and only two
  // entries remain.
  RecentFiles recent = ClosedInOrder({"/d/a", "/d/b", "/d/./a"});
  EXPECT_EQ(recent.Entry(1), "/d/./a");
  EXPECT_EQ(recent.Entry(2), "/d/b");
  EXPECT_EQ(recent.Entry(3), "");
  recent.Add("");
  EXPECT_EQ(recent.Entry(1), "/d/./a");
  // A different spelling of the same file still removes the "/d/./a" entry.
  recent.Remove("/d/x/../a");
  recent.Remove("/d/b");
  auto menu = recent.RebuildMenu();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->items.empty());
  EXPECT_EQ(recent.MenuItemCount(), 0);
}

TEST(ShortenPathTest, CutsAtASlashToFitThirtyCharacters) {
  const struct {
    const char* path;
    const char* shown;
  } cases[] = {
      {"/home/user/web/index.htm", "/home/user/web/index.htm"},
      {"/home/user/projects/web/site/index.htm", "/ho.../web/site/index.htm"},
      {"/home/user/a-very-long-directory-name.htm", "/home/user/a-very-long-directory-name.htm"},
      {"/žž/projekty/web/stránky/domov/index.htm", "/žž.../stránky/domov/index.htm"},
  };
  // Length is counted in characters, not bytes: the accented result is exactly 30. A path with no
  // slash to cut at, like the third case, stays whole.
  for (const auto& c : cases) EXPECT_EQ(ShortenPath(c.path, 30), c.shown) << c.path;
}

}  // namespace
}  // namespace vix
