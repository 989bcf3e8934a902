#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "editor/utf8.h"

namespace vix {

// Conversions between cp1250 bytes and UTF-8, used only at the edges: dialogs,
// clipboard, painting, messages, script input. Document text held as
// characters is converted by editor/text_encoding.h instead.

// The five bytes the code page leaves undefined (0x81, 0x83, 0x88, 0x90,
// 0x98) map to the C1 control of the same number, so that every byte
// survives a round trip through UTF-8.
char32_t Cp1250ToUnicode(unsigned char byte);
// The cp1250 byte of a code point, or nothing when it has no cp1250 form.
std::optional<unsigned char> UnicodeToCp1250(char32_t code_point);

std::string Cp1250ToUtf8(std::string_view cp1250);
// Nothing when a character has no cp1250 form or the UTF-8 is malformed.
std::optional<std::string> Utf8ToCp1250(std::string_view utf8);
// As above, but a character without a cp1250 form becomes a numeric
// character reference ("&#269;"), never "?". Malformed bytes are dropped.
std::string Utf8ToCp1250WithReferences(std::string_view utf8);

}  // namespace vix
