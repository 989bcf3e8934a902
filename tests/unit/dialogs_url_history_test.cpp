/*
 * Tests UrlHistory: the addresses it starts with, how RememberUrl moves a known address to the
 * front, and how a full history of 30 entries drops its last entry for a new address. Matching
 * ignores case, and the address is stored as it was just written.
 */
#include <gtest/gtest.h>

#include "dialogs/url_history.h"

namespace vix {
namespace {

UrlHistory Numbered(int count) {
  UrlHistory history;
  // Removes the starting addresses, so only the numbered ones are present.
  history.entries = {};
  for (int i = 0; i < count; ++i) history.entries[i] = "http://u" + std::to_string(i + 1) + "/";
  return history;
}

TEST(UrlHistory, StartsWithThreeAddresses) {
  UrlHistory history;
  EXPECT_FALSE(history.entries[2].empty());
  EXPECT_TRUE(history.entries[3].empty());
}

TEST(UrlHistory, RememberUrlMovesAKnownAddressToTheFront) {
  UrlHistory history = Numbered(5);
  history.RememberUrl("HTTP://U3/");
  EXPECT_EQ(history.entries[0], "HTTP://U3/");
  EXPECT_EQ(history.entries[1], "http://u1/");
  EXPECT_EQ(history.entries[2], "http://u2/");
  EXPECT_EQ(history.entries[3], "http://u4/");
  EXPECT_EQ(history.entries[5], "");

  history.RememberUrl("http://u3/");  // already first: kept as written
  EXPECT_EQ(history.entries[0], "HTTP://U3/");
}

TEST(UrlHistory, ANewAddressPushesOutTheLastOfAFullHistory) {
  UrlHistory history = Numbered(30);
  history.RememberUrl("http://new/");
  EXPECT_EQ(history.entries[0], "http://new/");
  EXPECT_EQ(history.entries[1], "http://u1/");
  // All entries shift down by one, so u30 falls out.
  EXPECT_EQ(history.entries[29], "http://u29/");
}

}  // namespace
}  // namespace vix
