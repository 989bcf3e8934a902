#include "editor/word_selection.h"

#include <algorithm>

#include "editor/codepage.h"
#include "resources/sorted_table.h"

namespace vix {
namespace {

struct ByteRange {
  unsigned char first, last;
};

// The letters of cp1250 above ASCII, as byte ranges: Š Ś Ť Ž Ź, š ś ť ž ź,
// Ł Ą Ş Ż ł ą ş Ľ ľ ż, then Ŕ…Ö, Ř…ö and ř…ţ around × and ÷. To extend,
// add a range in order.
constexpr ByteRange kCp1250Letters[] = {
    {0x8A, 0x8A}, {0x8C, 0x8F}, {0x9A, 0x9A}, {0x9C, 0x9F}, {0xA3, 0xA3},
    {0xA5, 0xA5}, {0xAA, 0xAA}, {0xAF, 0xAF}, {0xB3, 0xB3}, {0xB9, 0xBA},
    {0xBC, 0xBC}, {0xBE, 0xBF}, {0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0xFE},
};
static_assert(StrictlyIncreasing(kCp1250Letters, &ByteRange::first));

enum class CharKind { kWord, kBlank, kLineBreak, kSign };

bool IsAsciiWordCharacter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

CharKind KindOf(char32_t c) {
  if (c == '\r' || c == '\n') return CharKind::kLineBreak;
  if (c == ' ' || c == '\t') return CharKind::kBlank;
  return IsWordCharacter(c) ? CharKind::kWord : CharKind::kSign;
}

}  // namespace

bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return IsAsciiWordCharacter(c);
  const auto byte = UnicodeToCp1250(c);
  if (!byte) return true;
  return std::ranges::any_of(
      kCp1250Letters, [b = *byte](const ByteRange& r) { return b >= r.first && b <= r.last; });
}

TextSpan WordAt(std::u32string_view text, std::uint16_t pos) {
  const auto kind_at = [&](std::size_t p) {
    return p < text.size() ? KindOf(text[p]) : CharKind::kLineBreak;
  };
  std::size_t at = pos;
  if (kind_at(at) == CharKind::kLineBreak) {
    if (at == 0 || kind_at(at - 1) == CharKind::kLineBreak) return {pos, pos};
    --at;
  }
  const CharKind kind = kind_at(at);
  std::size_t start = at, end = at + 1;
  while (start > 0 && kind_at(start - 1) == kind) --start;
  while (end < text.size() && kind_at(end) == kind) ++end;
  return {static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(end)};
}

}  // namespace vix
