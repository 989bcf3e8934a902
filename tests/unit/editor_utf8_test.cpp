/*
 * Checks the UTF-8 primitives. DecodeUtf8 reads one code point and advances the position,
 * AppendUtf8 writes it back, IsValidUtf8 judges a whole string, and DecodeUtf8Into drops or
 * escapes each malformed byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/utf8.h"

namespace vix {
namespace {

struct WellFormed {
  std::string bytes;
  char32_t code_point;
};

TEST(Utf8, WellFormedSequencesDecodeAndEncodeBack) {
  const WellFormed cases[] = {
      {"A", U'A'},
      {"\x7F", 0x7F},
      {"\xC2\x80", 0x80},
      {"\xC4\x8D", U'č'},
      {"\xDF\xBF", 0x7FF},
      {"\xE0\xA0\x80", 0x800},
      {"\xE2\x82\xAC", U'€'},
      {"\xED\x9F\xBF", 0xD7FF},  // just below the surrogates
      {"\xEE\x80\x80", 0xE000},  // just above them
      {"\xEF\xBF\xBF", 0xFFFF},
      {"\xF0\x90\x80\x80", 0x10000},
      {"\xF0\x9F\x98\x80", 0x1F600},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::size_t pos = 0;
    // The trailing "z" shows that decoding stops at the end of the sequence and leaves pos on the
    // next byte.
    EXPECT_EQ(DecodeUtf8(c.bytes + "z", pos), c.code_point);
    EXPECT_EQ(pos, c.bytes.size());
    EXPECT_TRUE(IsValidUtf8(c.bytes));
    std::string encoded;
    AppendUtf8(encoded, c.code_point);
    EXPECT_EQ(encoded, c.bytes);
  }
}

TEST(Utf8, MalformedSequencesAreRejectedOneByteAtATime) {
  const std::string cases[] = {
      "\xC0\xAF",              // overlong "/"
      "\xC1\xBF",              // overlong U+007F
      "\xE0\x80\xAF",          // overlong "/" in three bytes
      "\xE0\x9F\xBF",          // overlong U+07FF
      "\xF0\x80\x80\xAF",      // overlong "/" in four bytes
      "\xF0\x8F\xBF\xBF",      // overlong U+FFFF
      "\xED\xA0\x80",          // U+D800, a surrogate
      "\xED\xBF\xBF",          // U+DFFF
      "\xF4\x90\x80\x80",      // U+110000
      "\xF7\xBF\xBF\xBF",      // U+1FFFFF
      "\xF8\x88\x80\x80\x80",  // a five-byte form
      "\xFE",
      "\xFF",
      "\xC3",          // truncated
      "\xE2\x82",      // truncated
      "\xF0\x9F\x98",  // truncated
      "\xC3\x41",      // a lead byte without its continuation
      "\x80",          // stray continuation bytes
      "\xBF\xBF",
  };
  for (const auto& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    std::size_t pos = 0;
    EXPECT_EQ(DecodeUtf8(bytes, pos), std::nullopt);
    // A malformed sequence gives no code point and consumes only its first byte, so decoding
    // resumes at the next byte; for "\xC3\x41" the 'A' is read next.
    EXPECT_EQ(pos, 1u);
    EXPECT_FALSE(IsValidUtf8(bytes));
    // Valid text on both sides must not make the whole string pass.
    EXPECT_FALSE(IsValidUtf8("ok " + bytes + " ok"));
  }
}

TEST(Utf8, DecodingIntoTextDropsOrEscapesEachMalformedByte) {
  const std::string bytes = "a\xC0\xAF\xC4\x8D\xE2\x82";
  std::u32string dropped, escaped;
  DecodeUtf8Into(dropped, bytes, MalformedBytes::Drop);
  DecodeUtf8Into(escaped, bytes, MalformedBytes::Escape);
  // Traced: 'a' stays, the overlong pair C0 AF goes, č decodes, and the truncated E2 82 goes.
  // Escaping instead keeps each of those four bytes as U+DC00 plus the byte.
  EXPECT_EQ(dropped, U"ač");
  EXPECT_EQ(escaped,
            U"a\xDCC0\xDCAF"
            U"č\xDCE2\xDC82");
}

}  // namespace
}  // namespace vix
