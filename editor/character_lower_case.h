#pragma once
#include <string>
#include <string_view>

namespace vix {

// Lower-casing of document characters for case-insensitive search in either
// encoding: the letters of the Latin alphabets (Czech among them, and every
// letter cp1250 holds), Greek and Cyrillic map to their small letters; every
// other character, escaped bytes included, stays as it is. For a character
// of a cp1250 byte it agrees with LowerCp1250.
char32_t LowerCharacter(char32_t c);
std::u32string LowerCharacters(std::u32string_view text);

}  // namespace vix
