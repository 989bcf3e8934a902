#include "editor/text_encoding.h"

#include <algorithm>
#include <array>
#include <optional>

#include "editor/byte_escape.h"
#include "editor/codepage.h"
#include "editor/utf8.h"

namespace vix {
namespace {

// The code page maps its undefined bytes to the C1 control of the same
// number; in document text they are escapes instead, so that a C1 control
// pasted into a UTF-8 document and an undefined cp1250 byte stay apart.
const std::array<char32_t, 256> kCp1250Characters = [] {
  std::array<char32_t, 256> table{};
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t c = Cp1250ToUnicode(byte);
    const bool undefined = byte >= 0x80 && byte < 0xA0 && c == byte;
    table[byte] = undefined ? EscapeByte(byte) : c;
  }
  return table;
}();

// The byte `c` is written as in a cp1250 file, if any.
std::optional<unsigned char> Cp1250Byte(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  if (IsEscapedByte(c)) return EscapedByte(c);
  return UnicodeToCp1250(c);
}

std::string EncodeCp1250(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (auto byte = Cp1250Byte(c))
      out += static_cast<char>(*byte);
    else
      out += CharacterReference(c);
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text, DocumentEncoding encoding) {
  std::string out;
  out.reserve(text.size() * 2 + kUtf8ByteOrderMark.size());
  if (encoding.byte_order_mark) out += kUtf8ByteOrderMark;
  for (char32_t c : text) {
    if (c < 0x80)
      out += static_cast<char>(c);
    else if (IsEscapedByte(c))
      out += static_cast<char>(EscapedByte(c));
    else if (IsUnicodeScalarValue(c))
      AppendUtf8(out, c);
    else
      out += CharacterReference(c);
  }
  return out;
}

}  // namespace

char32_t Cp1250Character(unsigned char byte) { return kCp1250Characters[byte]; }

bool CanHold(TextEncoding encoding, char32_t c) {
  if (encoding == TextEncoding::Utf8) return IsUnicodeScalarValue(c) || IsEscapedByte(c);
  const auto byte = Cp1250Byte(c);
  return byte && Cp1250Character(*byte) == c;
}

std::u32string DecodeText(std::string_view bytes, DocumentEncoding encoding) {
  std::u32string text;
  if (encoding.text == TextEncoding::Cp1250) {
    text.resize(bytes.size());
    std::ranges::transform(bytes, text.begin(),
                           [](char b) { return Cp1250Character(static_cast<unsigned char>(b)); });
    return text;
  }
  if (encoding.byte_order_mark && bytes.starts_with(kUtf8ByteOrderMark))
    bytes.remove_prefix(kUtf8ByteOrderMark.size());
  DecodeUtf8Into(text, bytes, MalformedBytes::Escape);
  return text;
}

std::string EncodeText(std::u32string_view text, DocumentEncoding encoding) {
  return encoding.text == TextEncoding::Cp1250 ? EncodeCp1250(text) : EncodeUtf8(text, encoding);
}

std::string CharacterReference(char32_t c) {
  return "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
}

}  // namespace vix
