#pragma once
#include <string>
#include <string_view>

#include "editor/text_encoding.h"

namespace vix {

// The edges between document text and everything else.

// Text entering a document in `encoding` (typed, pasted, from a dialog or a
// script, a UTF-8 literal of the program): a character the encoding cannot
// hold becomes a numeric character reference ("&#269;"), never "?". Malformed
// UTF-8 bytes and code points that are no characters (lone surrogates other
// than escaped bytes, values past U+10FFFF) are dropped.
std::u32string ToDocumentCharacters(std::string_view utf8, TextEncoding encoding);
std::u32string ToDocumentCharacters(std::u32string_view text, TextEncoding encoding);

// Document text leaving for the clipboard, the screen or a message. An escaped
// byte leaves as the code point of the same number (a C1 control or a Latin-1
// letter), as the undefined cp1250 bytes always have.
std::string DocumentCharactersToUtf8(std::u32string_view text);

}  // namespace vix
