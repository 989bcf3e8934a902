#include <gtest/gtest.h>

#include <string>

#include "editor/codepage.h"
#include "editor/document_characters.h"

namespace vix {
namespace {

struct Incoming {
  std::string utf8;
  TextEncoding encoding;
  std::u32string expected;
};

TEST(DocumentCharacters, IncomingTextGetsReferencesWhereTheEncodingCannotHoldIt) {
  const Incoming cases[] = {
      {"čřě €", TextEncoding::Cp1250, U"čřě €"},
      {"a日b", TextEncoding::Cp1250, U"a&#26085;b"},
      {"a日b", TextEncoding::Utf8, U"a日b"},
      {"\xF0\x9F\x98\x80", TextEncoding::Cp1250, U"&#128512;"},
      {"\xF0\x9F\x98\x80", TextEncoding::Utf8, U"\U0001F600"},
      // A C1 control lands in cp1250 as the undefined byte of that number.
      {"\xC2\x81", TextEncoding::Cp1250, U"\xDC81"},
      {"\xC2\x81", TextEncoding::Utf8, U"\x81"},
      // Malformed bytes are dropped.
      {"a\xC0\xAF\xE8"
       "b",
       TextEncoding::Cp1250, U"ab"},
      {"a\xC0\xAF\xE8"
       "b",
       TextEncoding::Utf8, U"ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(ToDocumentCharacters(c.utf8, c.encoding), c.expected);
  }
}

TEST(DocumentCharacters, IncomingCharactersKeepTheirBytesOrAreDropped) {
  // An escaped byte is a byte: in cp1250 it becomes that byte's character.
  EXPECT_EQ(ToDocumentCharacters(U"\xDCE8\xDC81", TextEncoding::Cp1250), U"č\xDC81");
  EXPECT_EQ(ToDocumentCharacters(U"\xDCE8", TextEncoding::Utf8), U"\xDCE8");
  // Lone surrogates and values past U+10FFFF are no characters.
  EXPECT_EQ(ToDocumentCharacters(U"a\xD800\x110000"
                                 "b",
                                 TextEncoding::Cp1250),
            U"ab");
  EXPECT_EQ(ToDocumentCharacters(U"a\xD800\x110000"
                                 "b",
                                 TextEncoding::Utf8),
            U"ab");
}

TEST(DocumentCharacters, Cp1250DocumentTextLeavesAsTheCodePageSays) {
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(DocumentCharactersToUtf8(DecodeText(byte, DocumentEncoding{})), Cp1250ToUtf8(byte))
        << b;
  }
  EXPECT_EQ(DocumentCharactersToUtf8(U"č\U0001F600\xDCE8"), "č\xF0\x9F\x98\x80\xC3\xA8");
}

}  // namespace
}  // namespace vix
