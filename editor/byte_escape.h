#pragma once

namespace vix {

// A byte that no character of a document's encoding stands for (one of the
// five undefined cp1250 bytes, any byte of a malformed UTF-8 sequence) is
// held in document text as the lone surrogate U+DC00 + byte, so that it is
// written back unchanged. Well-formed input never decodes to a lone surrogate,
// so such a character can only be an escaped byte. Only bytes from 0x80 up
// are ever escaped: every encoding holds the ASCII range.

inline constexpr char32_t kFirstEscapedByte = 0xDC80;
inline constexpr char32_t kLastEscapedByte = 0xDCFF;

constexpr char32_t EscapeByte(unsigned char byte) { return 0xDC00 + byte; }

constexpr bool IsEscapedByte(char32_t c) { return c >= kFirstEscapedByte && c <= kLastEscapedByte; }

// The byte an escape stands for; `c` must satisfy IsEscapedByte.
constexpr unsigned char EscapedByte(char32_t c) { return static_cast<unsigned char>(c - 0xDC00); }

}  // namespace vix
