#include <gtest/gtest.h>

#include "tools/color_text.h"

namespace vix {
namespace {

TEST(ColorText, HashAndSixLowerCaseDigitsRedFirst) {
  EXPECT_EQ(ColorText(MakeRgb(255, 128, 0)), "#ff8000");
  EXPECT_EQ(ColorText(MakeRgb(0xC0, 0xC0, 0xC0)), "#c0c0c0");
  EXPECT_EQ(ColorText(MakeRgb(0, 0, 1)), "#000001");
}

TEST(ColorText, TokenUnderTheCaret) {
  // `|` marks the caret column.
  struct Case {
    const char* line;
    std::optional<std::size_t> start;
    Rgb color = 0;
  } cases[] = {
      {"bgcolor=|#C0C0C0>", 8, MakeRgb(0xC0, 0xC0, 0xC0)},
      {"bgcolor=#C0C|0C0>", 8, MakeRgb(0xC0, 0xC0, 0xC0)},
      {"bgcolor=#C0C0C0|>", 8, MakeRgb(0xC0, 0xC0, 0xC0)},  // just after it
      {"#ff8000|", 0, MakeRgb(255, 128, 0)},                // lower case, at the line end
      {"|#0a0B0c", 0, MakeRgb(10, 11, 12)},
      {"color=\"#12345|6\"", 7, MakeRgb(0x12, 0x34, 0x56)},
      {"bgcolor=#fff|>", std::nullopt},  // three digits
      {"x=#C0C0C0C|", std::nullopt},     // seven digits
      {"x=#C0C0|C0#", std::nullopt},     // a second "#" runs on
      {"x=1#C0C|0C0", 3, MakeRgb(0xC0, 0xC0, 0xC0)},
      {"x=A|#C0C0C0", 3, MakeRgb(0xC0, 0xC0, 0xC0)},  // on the "#" itself
      {"x=|A#C0C0C0", std::nullopt},                  // from a digit the run takes the "A" in
      {"bgcolor|=#C0C0C0", std::nullopt},             // two to the left of the "#"
      {"|", std::nullopt},
      {"C0C0C0|", std::nullopt},  // no "#"
      {"#12g456|", std::nullopt},
  };
  for (const Case& c : cases) {
    std::u32string line;
    std::size_t column = 0;
    for (const char* p = c.line; *p; ++p) {
      if (*p == '|')
        column = line.size();
      else
        line += char32_t(*p);
    }
    const auto token = FindColorToken(line, column);
    ASSERT_EQ(token.has_value(), c.start.has_value()) << c.line;
    if (!token) continue;
    EXPECT_EQ(token->start, *c.start) << c.line;
    EXPECT_EQ(token->color, c.color) << c.line;
  }
}

TEST(ColorText, CaretPastTheLineEndFindsNothing) {
  EXPECT_FALSE(FindColorToken(U"#C0C0C0", 9));
  EXPECT_TRUE(FindColorToken(U"#C0C0C0", 7));
}

}  // namespace
}  // namespace vix
