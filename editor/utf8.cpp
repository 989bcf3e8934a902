#include "editor/utf8.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

#include "editor/byte_escape.h"

namespace vix {

std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& pos) {
  // A sequence is at most four bytes; validating only those keeps this O(1).
  const auto first = s.begin() + static_cast<std::ptrdiff_t>(pos);
  const auto window_end =
      first + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, s.size() - pos));
  auto next = first;
  if (utf8::find_invalid(first, window_end) == first) {
    ++pos;
    return std::nullopt;
  }
  const char32_t code_point = utf8::unchecked::next(next);
  pos += static_cast<std::size_t>(next - first);
  return code_point;
}

void AppendUtf8(std::string& out, char32_t code_point) {
  utf8::unchecked::append(code_point, std::back_inserter(out));
}

bool IsValidUtf8(std::string_view bytes) { return utf8::is_valid(bytes.begin(), bytes.end()); }

void DecodeUtf8Into(std::u32string& out, std::string_view bytes, MalformedBytes malformed) {
  auto it = bytes.begin();
  while (it != bytes.end()) {
    const auto invalid = utf8::find_invalid(it, bytes.end());
    utf8::unchecked::utf8to32(it, invalid, std::back_inserter(out));
    if (invalid == bytes.end()) break;
    if (malformed == MalformedBytes::Escape)
      out += EscapeByte(static_cast<unsigned char>(*invalid));
    it = invalid + 1;
  }
}

}  // namespace vix
