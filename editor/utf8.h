#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vix {

// UTF-8 validation and decoding. Only well-formed UTF-8 is accepted: no
// overlong forms, no encoded surrogates, nothing above U+10FFFF, no
// truncated sequences or stray continuation bytes.

// Decodes one UTF-8 sequence at `pos`, advancing past it; when the sequence
// is malformed, advances by one byte and returns nothing.
std::optional<char32_t> DecodeUtf8(std::string_view utf8, std::size_t& pos);
// `code_point` must be a Unicode scalar value (not a surrogate, at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t code_point);

bool IsValidUtf8(std::string_view bytes);

// A code point UTF-8 can encode: not a surrogate, at most U+10FFFF.
constexpr bool IsUnicodeScalarValue(char32_t c) {
  return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
}

// What becomes of each byte that is not part of a well-formed sequence.
enum class MalformedBytes { Drop, Escape /* as editor/byte_escape.h says */ };

// Appends the characters of `bytes` to `out`.
void DecodeUtf8Into(std::u32string& out, std::string_view bytes, MalformedBytes malformed);

}  // namespace vix
