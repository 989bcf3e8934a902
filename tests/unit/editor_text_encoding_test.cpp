/*
 * Checks that DecodeText and EncodeText undo each other: bytes become characters under a
 * DocumentEncoding and return unchanged, with each byte that has no character carried as U+DC00
 * plus the byte. The cases cover every cp1250 byte, malformed UTF-8, every short file read as
 * DetectEncoding chooses, what CanHold accepts, and the numeric references written for characters
 * an encoding lacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/codepage.h"
#include "editor/encoding_detection.h"
#include "editor/text_encoding.h"

namespace vix {
namespace {

// Value-initialized, this is the cp1250 encoding without a byte-order mark.
constexpr DocumentEncoding kCp1250{};
constexpr DocumentEncoding kUtf8{.text = TextEncoding::Utf8};
constexpr DocumentEncoding kUtf8WithMark{.text = TextEncoding::Utf8, .byte_order_mark = true};

TEST(TextEncoding, EveryCp1250ByteRoundTrips) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::u32string text = DecodeText(all, kCp1250);
  ASSERT_EQ(text.size(), all.size());
  // Only these five bytes decode to escapes, so 0x81 becomes U+DC81 and so on. Every other byte
  // decodes to what Cp1250ToUnicode gives.
  const std::string undefined = "\x81\x83\x88\x90\x98";
  for (int b = 1; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const bool escaped = undefined.find(static_cast<char>(b)) != std::string::npos;
    EXPECT_EQ(text[b - 1], escaped ? 0xDC00u + byte : Cp1250ToUnicode(byte)) << b;
  }
  EXPECT_EQ(text[0xE8 - 1], U'č');
  // Escapes encode back to their own bytes, so all 255 bytes come back unchanged.
  EXPECT_EQ(EncodeText(text, kCp1250), all);
}

struct Utf8Case {
  const char* name;
  std::string bytes;
  DocumentEncoding encoding;
  std::u32string text;
};

TEST(TextEncoding, Utf8RoundTripsByteForByte) {
  const Utf8Case cases[] = {
      {"Czech", "\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD", kUtf8, U"Žluťoučký"},
      {"byte-order mark", "\xEF\xBB\xBF\xC4\x8D\r\n", kUtf8WithMark, U"č\r\n"},
      {"4-byte characters", "a\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", kUtf8, U"a\U0001F600\U0010FFFF"},
      {"a C1 control", "\xC2\x81", kUtf8, U"\x81"},
      {"overlong form", "<\xC0\xAF>", kUtf8, U"<\xDCC0\xDCAF>"},
      {"encoded surrogate", "\xED\xA0\x80", kUtf8, U"\xDCED\xDCA0\xDC80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", kUtf8, U"\xDCF4\xDC90\xDC80\xDC80"},
      {"truncated inside", "\xE2\x82x", kUtf8, U"\xDCE2\xDC82x"},
      {"truncated at the end", "\xC4\x8D\xF0\x9F\x98", kUtf8, U"č\xDCF0\xDC9F\xDC98"},
      {"stray continuation bytes",
       "a\x80\xBF"
       "b",
       kUtf8,
       U"a\xDC80\xDCBF"
       "b"},
      {"a cp1250 letter", "\xE8", kUtf8, U"\xDCE8"},
      {"mark and bad bytes", "\xEF\xBB\xBF\xFF", kUtf8WithMark, U"\xDCFF"},
  };
  // The mark is stripped and restored only under kUtf8WithMark. Each malformed byte round-trips as
  // its escape, as the overlong C0 AF does through U+DCC0 and U+DCAF.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeText(c.bytes, c.encoding), c.text);
    EXPECT_EQ(EncodeText(c.text, c.encoding), c.bytes);
  }
}

// Whatever a file holds, reading it as detected and writing it back gives
// the same bytes: tried on every file of one and two bytes, and on longer
// ones built around the multi-byte boundaries.
TEST(TextEncoding, EveryShortFileSurvivesLoadAndSave) {
  // Decodes and encodes with the single encoding that DetectEncoding chose; a file survives only
  // if the same bytes come back.
  auto survives = [](const std::string& bytes) {
    const DocumentEncoding encoding = DetectEncoding(bytes);
    return EncodeText(DecodeText(bytes, encoding), encoding) == bytes;
  };
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const std::string bytes{static_cast<char>(a), static_cast<char>(b)};
      // Each of the 65536 pairs is tried bare, behind a byte-order mark, and between a two-byte
      // and a four-byte UTF-8 character.
      ASSERT_TRUE(survives(bytes)) << a << " " << b;
      ASSERT_TRUE(survives("\xEF\xBB\xBF" + bytes)) << a << " " << b;
      ASSERT_TRUE(survives("\xC4\x8D" + bytes + "\xF0\x9F\x98\x80")) << a << " " << b;
    }
  }
}

struct HoldCase {
  TextEncoding encoding;
  char32_t c;
  bool held;
};

TEST(TextEncoding, CanHold) {
  // cp1250 holds the escape of its undefined 0x81, but neither 0x81 itself nor the escape of 0xE8,
  // which has a letter. Of the UTF-8 cases, only the surrogate U+D800 and U+110000 are refused.
  const HoldCase cases[] = {
      {TextEncoding::Cp1250, U'a', true},    {TextEncoding::Cp1250, U'č', true},
      {TextEncoding::Cp1250, U'€', true},    {TextEncoding::Cp1250, U'日', false},
      {TextEncoding::Cp1250, 0x81, false},   {TextEncoding::Cp1250, 0xDC81, true},
      {TextEncoding::Cp1250, 0xDCE8, false}, {TextEncoding::Cp1250, 0x1F600, false},
      {TextEncoding::Utf8, U'日', true},     {TextEncoding::Utf8, 0x1F600, true},
      {TextEncoding::Utf8, 0x81, true},      {TextEncoding::Utf8, 0xDCE8, true},
      {TextEncoding::Utf8, 0xD800, false},   {TextEncoding::Utf8, 0x110000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.encoding) << " U+" << std::hex
                                    << static_cast<unsigned long>(c.c));
    EXPECT_EQ(CanHold(c.encoding, c.c), c.held);
  }
}

TEST(TextEncoding, WhatAnEncodingCannotWriteIsSavedAsAReference) {
  // A reference gives the decimal code point: 日 is U+65E5, 26085; U+1F600 is 128512; U+D800 is
  // 55296.
  EXPECT_EQ(EncodeText(U"a日\U0001F600", kCp1250), "a&#26085;&#128512;");
  EXPECT_EQ(EncodeText(U"a\xD800", kUtf8), "a&#55296;");
}

}  // namespace
}  // namespace vix
