#pragma once
#include <string>
#include <string_view>

namespace vix {

// How a document's characters are stored in its file. Bytes become characters
// only when a file is read and characters become bytes only when it is
// written; both directions are lossless (editor/byte_escape.h).

enum class TextEncoding { Cp1250, Utf8 };

struct DocumentEncoding {
  TextEncoding text = TextEncoding::Cp1250;
  // UTF-8 only: the file began with a byte-order mark, and is written with one.
  bool byte_order_mark = false;

  friend bool operator==(const DocumentEncoding&, const DocumentEncoding&) = default;
};

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Whether `c` can be document text in `encoding`: written and read back, it is
// `c` again. Escaped bytes count only where reading the byte escapes it again.
bool CanHold(TextEncoding encoding, char32_t c);

// The characters of a file's bytes. A byte-order mark the encoding records is
// not part of the text; a byte no character stands for becomes its escape.
std::u32string DecodeText(std::string_view bytes, DocumentEncoding encoding);
// The bytes of a file, byte for byte those DecodeText read. An escaped byte is
// written as itself; a character the encoding cannot write (never put into a
// document, see ToDocumentCharacters) as a numeric character reference, so
// that a save never drops anything.
std::string EncodeText(std::u32string_view text, DocumentEncoding encoding);

// "&#269;": the decimal numeric character reference of `c`.
std::string CharacterReference(char32_t c);

// The character cp1250 byte `byte` is in document text: the code page's
// character, or for the five undefined bytes their escape.
char32_t Cp1250Character(unsigned char byte);

}  // namespace vix
