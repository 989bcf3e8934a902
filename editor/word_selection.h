#pragma once
#include <cstdint>
#include <string_view>

namespace vix {

// A stretch of document positions [start, end).
struct TextSpan {
  std::uint16_t start = 0, end = 0;
  bool operator==(const TextSpan&) const = default;
};

// The characters a double click takes as one word of HTML source: ASCII
// letters and digits, the underscore, the letters of cp1250 (č, Ř, ő, ß …),
// and any character cp1250 cannot hold (Greek or Cyrillic in a UTF-8
// document). Tag signs, quotes, "=", "&", ";", "-" and cp1250's own signs
// (non-breaking space, dashes, typographic quotes) end a word, so a double
// click in `<A HREF="x.htm">` takes "A", "HREF" or "x".
bool IsWordCharacter(char32_t c);

// What a double click at `pos` selects: the run of characters of one kind
// there — a word, blanks, or other signs — never a line break. At the end
// of a line the run before it is taken; on an empty line nothing.
TextSpan WordAt(std::u32string_view text, std::uint16_t pos);

}  // namespace vix
