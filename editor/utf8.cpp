#include "editor/utf8.h"

#include <utf8.h>

#include <algorithm>

#include "editor/byte_escape.h"

namespace vix {
namespace {

using Byte = std::string_view::const_iterator;

// How many bytes a sequence with this lead byte takes. A byte that cannot
// lead one is caught by the validation, whatever length it is given here.
std::ptrdiff_t AnnouncedLength(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Decodes the sequence at `it`, advancing past it; nothing, and `it`
// unmoved, when it is malformed. Only that sequence is validated.
std::optional<char32_t> DecodeSequence(Byte& it, Byte end) {
  const auto length = AnnouncedLength(static_cast<unsigned char>(*it));
  const Byte sequence_end = it + std::min(length, end - it);
  if (utf8::find_invalid(it, sequence_end) != sequence_end) return std::nullopt;
  return utf8::unchecked::next(it);
}

}  // namespace

std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& pos) {
  if (pos >= s.size()) {
    ++pos;
    return std::nullopt;
  }
  Byte it = s.begin() + static_cast<std::ptrdiff_t>(pos);
  const auto code_point = DecodeSequence(it, s.end());
  pos = code_point ? static_cast<std::size_t>(it - s.begin()) : pos + 1;
  return code_point;
}

void AppendUtf8(std::string& out, char32_t code_point) {
  char bytes[4];
  char* end = utf8::unchecked::append(code_point, bytes);
  out.append(bytes, static_cast<std::size_t>(end - bytes));
}

bool IsValidUtf8(std::string_view bytes) { return utf8::is_valid(bytes.begin(), bytes.end()); }

void DecodeUtf8Into(std::u32string& out, std::string_view bytes, MalformedBytes malformed) {
  // A byte yields at most one character, so the characters are written into
  // room made once rather than appended one by one.
  const std::size_t start = out.size();
  out.resize(start + bytes.size());
  char32_t* dest = out.data() + start;
  for (Byte it = bytes.begin(); it != bytes.end();) {
    const auto byte = static_cast<unsigned char>(*it);
    if (byte < 0x80) {  // most of an HTML page
      *dest++ = byte;
      ++it;
    } else if (auto code_point = DecodeSequence(it, bytes.end())) {
      *dest++ = *code_point;
    } else {
      if (malformed == MalformedBytes::Escape) *dest++ = EscapeByte(byte);
      ++it;
    }
  }
  out.resize(static_cast<std::size_t>(dest - out.data()));
}

}  // namespace vix
