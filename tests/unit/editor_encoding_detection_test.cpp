/*
 * Tests DetectEncoding, which names a document's encoding from its bytes. A UTF-8 byte-order mark
 * decides alone, whatever follows. Otherwise the first charset declaration in a meta tag within
 * the first kCharsetScanLength bytes is read: UTF-8 decides, while another label leaves it to the
 * bytes, which count as UTF-8 only when every sequence is valid and some byte is not ASCII; else
 * the result is cp1250. DeclaredCharset and IsUtf8Label, the declaration reader and its label
 * check, are also tested on their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/encoding_detection.h"

namespace vix {
namespace {

// The default value is cp1250 without a mark, as the "empty" and "ASCII only" cases expect.
constexpr DocumentEncoding kCp1250{};
constexpr DocumentEncoding kUtf8{.text = TextEncoding::Utf8};
constexpr DocumentEncoding kUtf8WithMark{.text = TextEncoding::Utf8, .byte_order_mark = true};

struct Case {
  const char* name;
  std::string bytes;
  DocumentEncoding expected;
};

TEST(EncodingDetection, Table) {
  const std::string czech_utf8 = "\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD";  // Žluťoučký
  const std::string czech_cp1250 = "\x8Elu\x9Dou\xE8k\xFD";
  // Spaces exactly as long as the scan window, pushing whatever follows outside it.
  const std::string padding(kCharsetScanLength, ' ');
  const Case cases[] = {
      {"empty", "", kCp1250},
      {"ASCII only", "<HTML><BODY>text</BODY></HTML>", kCp1250},
      {"cp1250 Czech", "<P>" + czech_cp1250, kCp1250},
      {"UTF-8 Czech", "<P>" + czech_utf8, kUtf8},
      {"a 4-byte character", "<P>\xF0\x9F\x98\x80", kUtf8},
      {"UTF-8 with one bad byte", "<P>" + czech_utf8 + "\xE8", kCp1250},
      {"overlong form only", "<P>\xC0\xAF", kCp1250},
      {"byte-order mark", "\xEF\xBB\xBF<P>", kUtf8WithMark},
      {"byte-order mark before bad bytes", "\xEF\xBB\xBF" + czech_cp1250, kUtf8WithMark},
      {"meta charset", "<meta charset=\"utf-8\"><P>" + czech_cp1250, kUtf8},
      {"meta http-equiv",
       "<HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"></HEAD>",
       kUtf8},
      {"unquoted, no blank", "<meta http-equiv=Content-Type content=text/html;charset=utf-8>",
       kUtf8},
      {"blanks and single quotes", "<Meta\n  charset = 'Utf-8' />", kUtf8},
      {"charset attribute last", "<meta content='text/html;  CHARSET=utf8' http-equiv='x'>", kUtf8},
      {"second meta declares", "<meta name=\"author\" content=\"A\"><meta charset=\"utf-8\">",
       kUtf8},
      {"meta declares cp1250", "<meta charset=\"windows-1250\"><P>text", kCp1250},
      {"cp1250 declared but bytes are UTF-8", "<meta charset=\"windows-1250\">" + czech_utf8,
       kUtf8},
      {"first declaration wins", "<meta charset=\"windows-1250\"><meta charset=\"utf-8\">",
       kCp1250},
      {"meta past the first 1,024 bytes", padding + "<meta charset=\"utf-8\">" + czech_cp1250,
       kCp1250},
      {"declaration cut at 1,024 bytes", padding.substr(12) + "<meta charset=\"utf-8\">", kCp1250},
      {"another tag", "<metadata charset=\"utf-8\">", kCp1250},
      {"charset outside a meta", "<P>charset=utf-8</P>", kCp1250},
      {"charset without a value", "<meta name=\"charset\"><P>", kCp1250},
  };
  // Any valid sequence, a 4-byte one included, counts; one stray byte or an overlong form alone
  // gives cp1250.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DetectEncoding(c.bytes), c.expected);
  }
}

// The label comes back with the case and spelling of the file.
TEST(EncodingDetection, DeclaredCharsetIsTheLabelAsWritten) {
  EXPECT_EQ(DeclaredCharset("<META content=\"text/html; charset=Windows-1250\">"), "Windows-1250");
  EXPECT_EQ(DeclaredCharset("<meta charset=UTF-8>"), "UTF-8");
  EXPECT_EQ(DeclaredCharset("<meta name=\"x\">"), std::nullopt);
  EXPECT_TRUE(IsUtf8Label("UTF-8"));
  EXPECT_FALSE(IsUtf8Label("utf-16"));
}

}  // namespace
}  // namespace vix
