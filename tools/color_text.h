#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform_types.h"

namespace vix {

// "#rrggbb": the colour text of HTML attributes, two lower-case hexadecimal
// digits each for red, green and blue (#ff8000).
std::string ColorText(Rgb color);

// A colour written in a line as "#" and six hexadecimal digits.
struct ColorToken {
  std::size_t start = 0;  // where its "#" stands in the line
  Rgb color = 0;
  static constexpr std::size_t kLength = 7;
};

// The colour token at `column` of `line` (a caret column: the token may
// also end just before it). From the character at the column, or the one
// left of it when that is no colour character (#, 0-9, A-F in either case),
// the token runs left over hexadecimal digits to its "#" and right over "#"
// and hexadecimal digits; only exactly "#" and six digits count, so #fff or
// a run of eight digits is no token.
std::optional<ColorToken> FindColorToken(std::u32string_view line, std::size_t column);

}  // namespace vix
