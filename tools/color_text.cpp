/*
 * Writes an Rgb value as "#rrggbb", and finds and decodes such a token around a caret column in a
 * UTF-32 line. Scanning needs no bounds checks because At returns NUL past the end of the line.
 */
#include "tools/color_text.h"

#include <cstdio>

namespace vix {
namespace {

// Returns -1 for anything that is not a hex digit, so IsHex only tests the sign.
int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return int(c - '0');
  if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
  return -1;
}

bool IsHex(char32_t c) { return HexDigit(c) >= 0; }
bool IsColorChar(char32_t c) { return c == '#' || IsHex(c); }

// The character at `i`, NUL past the end of the line.
char32_t At(std::u32string_view line, std::size_t i) { return i < line.size() ? line[i] : 0; }

}  // namespace

std::string ColorText(Rgb color) {
  // Room for '#', six digits and the terminating NUL.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
  return buf;
}

std::optional<ColorToken> FindColorToken(std::u32string_view line, std::size_t column) {
  std::size_t c = column;
  // A caret just past a token, such as column 7 in "#ff8000", finds NUL there and steps back to
  // the '6'... to the last '0' at column 6.
  if (!IsColorChar(At(line, c)) && c > 0) --c;
  if (!IsColorChar(At(line, c))) return std::nullopt;
  std::size_t start = c;
  if (line[c] != '#') {
    while (start > 0 && IsHex(line[start - 1])) --start;
    if (start > 0 && line[start - 1] == '#') --start;
  }
  std::size_t end = c;
  while (end < line.size() && IsColorChar(line[end])) ++end;
  // The right scan also runs over '#', so "#ff8000#1" gives a run of 9 and no token. For
  // "x#ff8000" at column 3, start 1 and end 8 give length 7, and the colour 255,128,0.
  if (end - start != ColorToken::kLength || line[start] != '#') return std::nullopt;
  unsigned v[3];
  for (std::size_t k = 0; k < 3; ++k)
    v[k] = unsigned(HexDigit(line[start + 1 + 2 * k]) * 16 + HexDigit(line[start + 2 + 2 * k]));
  return ColorToken{start, MakeRgb(v[0], v[1], v[2])};
}

}  // namespace vix
