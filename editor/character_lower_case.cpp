#include "editor/character_lower_case.h"

#include <algorithm>
#include <iterator>

namespace vix {
namespace {

enum class Fold {
  Offset,  // every capital of the range lies `offset` below its small letter
  Pairs,   // capitals and small letters alternate, starting with a capital
};

struct FoldRange {
  char32_t first, last;
  Fold fold;
  int offset;
};

// Capitals beyond ASCII with their small letters, by ascending code point.
// To extend, add a range in order; code points not covered have no small
// letter.
constexpr FoldRange kFoldRanges[] = {
    {0x00C0, 0x00D6, Fold::Offset, 0x20},          // À-Ö
    {0x00D8, 0x00DE, Fold::Offset, 0x20},          // Ø-Þ
    {0x0100, 0x012F, Fold::Pairs, 1},              // Ā-į
    {0x0130, 0x0130, Fold::Offset, 0x69 - 0x130},  // İ -> i
    {0x0132, 0x0137, Fold::Pairs, 1},              // Ĳ-ķ
    {0x0139, 0x0148, Fold::Pairs, 1},              // Ĺ-ň
    {0x014A, 0x0177, Fold::Pairs, 1},              // Ŋ-ŷ
    {0x0178, 0x0178, Fold::Offset, 0xFF - 0x178},  // Ÿ -> ÿ
    {0x0179, 0x017E, Fold::Pairs, 1},              // Ź-ž
    {0x0386, 0x0386, Fold::Offset, 0x26},          // Ά
    {0x0388, 0x038A, Fold::Offset, 0x25},          // Έ-Ί
    {0x038C, 0x038C, Fold::Offset, 0x40},          // Ό
    {0x038E, 0x038F, Fold::Offset, 0x3F},          // Ύ-Ώ
    {0x0391, 0x03A1, Fold::Offset, 0x20},          // Α-Ρ
    {0x03A3, 0x03AB, Fold::Offset, 0x20},          // Σ-Ϋ
    {0x0400, 0x040F, Fold::Offset, 0x50},          // Ѐ-Џ
    {0x0410, 0x042F, Fold::Offset, 0x20},          // А-Я
};

constexpr bool AreOrdered() {
  for (std::size_t i = 0; i < std::size(kFoldRanges); ++i) {
    if (kFoldRanges[i].first > kFoldRanges[i].last) return false;
    if (i > 0 && kFoldRanges[i - 1].last >= kFoldRanges[i].first) return false;
  }
  return true;
}
static_assert(AreOrdered(), "kFoldRanges must be ascending and must not overlap");

}  // namespace

char32_t LowerCharacter(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
  const auto range = std::ranges::lower_bound(kFoldRanges, c, {}, &FoldRange::last);
  if (range == std::end(kFoldRanges) || c < range->first) return c;
  if (range->fold == Fold::Pairs && (c - range->first) % 2 != 0) return c;
  return static_cast<char32_t>(static_cast<int>(c) + range->offset);
}

std::u32string LowerCharacters(std::u32string_view text) {
  std::u32string lower(text);
  for (char32_t& c : lower) c = LowerCharacter(c);
  return lower;
}

}  // namespace vix
