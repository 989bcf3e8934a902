/*
 * Tests cp1250 against UTF-8: every byte from 1 to 255 must survive a round trip and Czech letters
 * must map both ways. Utf8ToCp1250 fails on a character cp1250 lacks, while the WithReferences
 * variant writes it as a numeric character reference.
 */
#include <gtest/gtest.h>

#include "editor/codepage.h"

namespace vix {
namespace {

TEST(Codepage, EveryByteSurvivesARoundTrip) {
  std::string all;
  // Byte 0 is left out; the round trip covers only bytes 1 to 255.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  auto back = Utf8ToCp1250(Cp1250ToUtf8(all));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, all);
}

TEST(Codepage, CzechLettersAndReferences) {
  EXPECT_EQ(Cp1250ToUtf8("\xE8\xF8\xEC"), "čřě");
  EXPECT_EQ(Utf8ToCp1250("Žluťoučký"), std::string("\x8Elu\x9Dou\xE8k\xFD"));
  EXPECT_FALSE(Utf8ToCp1250("日"));
  EXPECT_EQ(Utf8ToCp1250WithReferences("a日b"), "a&#26085;b");
}

}  // namespace
}  // namespace vix
