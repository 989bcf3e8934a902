#include "editor/document_characters.h"

#include <algorithm>

#include "editor/byte_escape.h"
#include "editor/codepage.h"
#include "editor/utf8.h"

namespace vix {
namespace {

void AppendReference(std::u32string& out, char32_t c) {
  for (char ascii : CharacterReference(c)) out += static_cast<char32_t>(ascii);
}

// A character with a cp1250 byte becomes that byte's document character, so
// that the C1 controls the code page gives its undefined bytes, and escapes
// of bytes the code page defines, land as the byte a cp1250 file would hold.
void AppendCp1250(std::u32string& out, char32_t c) {
  // ASCII is its own cp1250 byte and character: the bulk of a paste.
  if (c < 0x80)
    out += c;
  else if (IsEscapedByte(c))
    out += Cp1250Character(EscapedByte(c));
  else if (auto byte = UnicodeToCp1250(c))
    out += Cp1250Character(*byte);
  else if (IsUnicodeScalarValue(c))
    AppendReference(out, c);
}

void AppendUtf8Document(std::u32string& out, char32_t c) {
  if (CanHold(TextEncoding::Utf8, c)) out += c;
}

}  // namespace

std::u32string ToDocumentCharacters(std::u32string_view text, TextEncoding encoding) {
  // ASCII stands for itself in either encoding: the bulk of a paste goes
  // across in one copy.
  const auto ascii_end = std::ranges::find_if(text, [](char32_t c) { return c >= 0x80; });
  std::u32string out;
  out.reserve(text.size());
  out.assign(text.begin(), ascii_end);
  const auto append = encoding == TextEncoding::Cp1250 ? AppendCp1250 : AppendUtf8Document;
  for (auto it = ascii_end; it != text.end(); ++it) append(out, *it);
  return out;
}

std::u32string ToDocumentCharacters(std::string_view utf8, TextEncoding encoding) {
  std::u32string decoded;
  DecodeUtf8Into(decoded, utf8, MalformedBytes::Drop);
  const bool ascii = std::ranges::none_of(decoded, [](char32_t c) { return c >= 0x80; });
  return encoding == TextEncoding::Utf8 || ascii ? decoded
                                                 : ToDocumentCharacters(decoded, encoding);
}

std::string DocumentCharactersToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char32_t c : text) {
    if (IsEscapedByte(c))
      AppendUtf8(out, EscapedByte(c));
    else if (IsUnicodeScalarValue(c))
      AppendUtf8(out, c);
  }
  return out;
}

}  // namespace vix
