/*
 * Checks DOS-style wildcard matching, which ignores letter case. The extension check uses only its
 * first three characters, so "html" matches "*.htm" but "jpeg" does not match "*.jpg". It also
 * checks the wildcard test and the case-insensitive list order.
 */
#include <gtest/gtest.h>

#include "tools/dos_wildcard.h"

namespace vix {
namespace {

TEST(DosWildcard, MatchesNamesAsTheFileDialogsListThem) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // "*a*a*a*a*a*a*c" against a long run of 'a' has many ways to place the stars and no 'c', so
  // every one must fail and the result is false.
  const Case cases[] = {
      {"index.htm", "*.htm", true},
      {"INDEX.HTM", "*.htm", true},
      {"index.html", "*.htm", true},  // a long extension matches as its short form
      {"index.htmx", "*.htm", true},
      {"index.ht", "*.htm", false},
      {"index.xhtm", "*.htm", false},
      {"a.b.htm", "*.htm", true},
      {"htm", "*.htm", false},
      {"README", "*.*", true},  // no extension: an empty one
      {"README", "*", true},
      {".profile", "*.*", true},
      {"photo.jpeg", "*.jpg", false},
      {"photo.JPG", "*.jpg", true},
      {"a1.gif", "a?.gif", true},
      {"a.gif", "a?.gif", false},
      {"page.htm", "p*e.h*", true},
      {"page.htm", "index.htm", false},
      {"Index.HTM", "index.htm", true},
      {"index.htm", "index", false},
      {"index", "index", true},
      {"abcabd", "*abd", true},  // a star that has to give back characters
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*c", false},
      {"žluť.htm", "*.htm", true},
      {"", "*", true},
      {"x", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesDosPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

// Only '*' and '?' count; a path separator does not.
TEST(DosWildcard, TellsPatternsFromNames) {
  EXPECT_TRUE(HasWildcard("*.htm"));
  EXPECT_TRUE(HasWildcard("dir/a?.gif"));
  EXPECT_FALSE(HasWildcard("dir/index.htm"));
  EXPECT_FALSE(HasWildcard(""));
}

TEST(DosWildcard, ListsSortWithoutRegardToCase) {
  EXPECT_TRUE(ListsBefore("index.htm", "Page.HTML"));
  EXPECT_FALSE(ListsBefore("Page.HTML", "index.htm"));
  EXPECT_TRUE(ListsBefore("sub", "Sub2"));
  // Equal ignoring case, so the bytes decide: 'S' sorts below 's'.
  EXPECT_TRUE(ListsBefore("Sub", "sub"));  // same letters: by bytes
  EXPECT_FALSE(ListsBefore("sub", "sub"));
}

}  // namespace
}  // namespace vix
