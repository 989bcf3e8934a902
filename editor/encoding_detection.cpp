#include "editor/encoding_detection.h"

#include <algorithm>

#include "editor/utf8.h"

namespace vix {
namespace {

// Labels that name UTF-8 in a charset declaration. To extend, add a label in
// lower case.
constexpr std::string_view kUtf8Labels[] = {"utf-8", "utf8"};

constexpr std::string_view kBlanks = " \t\r\n\f";

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// Position of `lower_needle` in `text` at or after `from`, in any letter case.
std::size_t FindNoCase(std::string_view text, std::string_view lower_needle, std::size_t from) {
  // Iterators rather than std::ranges::search: clang 14 (the fuzz build)
  // cannot use libstdc++ 12's subrange.
  const auto start = text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size()));
  const auto found = std::search(start, text.end(), lower_needle.begin(), lower_needle.end(),
                                 [](char x, char y) { return LowerAscii(x) == y; });
  return found == text.end() ? std::string_view::npos
                             : static_cast<std::size_t>(found - text.begin());
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  return std::min(text.find_first_not_of(kBlanks, pos), text.size());
}

// The value after "charset" at `pos` in a tag's text: `charset = "label"`,
// `charset=label` and the like. Nothing when no '=' follows.
std::optional<std::string_view> CharsetValue(std::string_view tag, std::size_t pos) {
  pos = SkipBlanks(tag, pos + std::string_view("charset").size());
  if (pos == tag.size() || tag[pos] != '=') return std::nullopt;
  pos = SkipBlanks(tag, pos + 1);
  if (pos < tag.size() && (tag[pos] == '"' || tag[pos] == '\'')) ++pos;
  const std::size_t end = std::min(tag.find_first_of(" \t\r\n\f\"';/>", pos), tag.size());
  return tag.substr(pos, end - pos);
}

// The first charset declared in the <meta> tag whose text (after "<meta")
// is `tag`.
std::optional<std::string_view> MetaCharset(std::string_view tag) {
  for (std::size_t pos = FindNoCase(tag, "charset", 0); pos != std::string_view::npos;
       pos = FindNoCase(tag, "charset", pos + 1)) {
    if (auto value = CharsetValue(tag, pos)) return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> DeclaredCharset(std::string_view bytes) {
  const std::string_view head = bytes.substr(0, kCharsetScanLength);
  constexpr std::string_view kOpen = "<meta";
  for (std::size_t pos = FindNoCase(head, kOpen, 0); pos != std::string_view::npos;
       pos = FindNoCase(head, kOpen, pos + 1)) {
    const std::size_t start = pos + kOpen.size();
    // "<metadata" and the like are other tags.
    if (start < head.size() && kBlanks.find(head[start]) == std::string_view::npos &&
        head[start] != '/')
      continue;
    const std::size_t end = std::min(head.find('>', start), head.size());
    if (auto charset = MetaCharset(head.substr(start, end - start))) return charset;
  }
  return std::nullopt;
}

bool IsUtf8Label(std::string_view label) {
  return std::ranges::any_of(kUtf8Labels,
                             [&](std::string_view known) { return EqualNoCase(label, known); });
}

DocumentEncoding DetectEncoding(std::string_view bytes) {
  if (bytes.starts_with(kUtf8ByteOrderMark))
    return {.text = TextEncoding::Utf8, .byte_order_mark = true};
  const auto charset = DeclaredCharset(bytes);
  const bool multi_byte = std::ranges::any_of(bytes, [](char c) { return c & 0x80; });
  if ((charset && IsUtf8Label(*charset)) || (multi_byte && IsValidUtf8(bytes)))
    return {.text = TextEncoding::Utf8};
  return {};
}

}  // namespace vix
