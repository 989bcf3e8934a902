#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/app_settings.h"
#include "editor/document_files.h"
#include "fake_platform.h"
#include "furniture/status_line.h"
#include "temp_dir.h"

namespace vix {
namespace {

using namespace std::string_literals;

struct DocumentEncodingTest : ::testing::Test {
  test::FakePlatform platform;
  test::TempDir dir;
  StatusLine status;
  AppSettings settings;
  DocumentFiles files{status, settings};

  std::unique_ptr<DocumentWindow> Load(std::string_view bytes) {
    auto doc = std::make_unique<DocumentWindow>(platform, dir.Write("a.htm", bytes));
    files.ReadFile(*doc);
    return doc;
  }
  // Open, save with no edit, and the bytes on disk.
  std::string RoundTrip(std::string_view bytes) {
    auto doc = Load(bytes);
    doc->SetModified();
    EXPECT_TRUE(files.Save(*doc));
    return dir.Read("a.htm");
  }
};

// Long enough that the read pieces cut sequences of every length.
std::string Repeated(std::string_view unit, std::size_t bytes) {
  std::string out;
  while (out.size() < bytes) out += unit;
  return out;
}

TEST_F(DocumentEncodingTest, FilesComeBackByteForByte) {
  // Every byte the loader keeps as it is (NUL cuts, TAB expands, CR and LF
  // are line ends), on lines of a DOS file.
  std::string every_byte;
  for (int b = 0x20; b < 256; ++b) every_byte += static_cast<char>(b) + "\r\n"s;
  const struct {
    const char* what;
    std::string bytes;
    TextEncoding encoding;
  } cases[] = {
      {"cp1250, every byte", every_byte, TextEncoding::Cp1250},
      {"UTF-8", "<p>Žluťoučký kůň\r\n", TextEncoding::Utf8},
      {"UTF-8 with a mark", "\xEF\xBB\xBF<p>čeština\r\n", TextEncoding::Utf8},
      {"UTF-8, 4-byte characters", "<p>\xF0\x9F\x98\x80 a \xF0\x90\x8D\x88\r\n",
       TextEncoding::Utf8},
      {"UTF-8 with invalid sequences",
       "<meta charset=\"utf-8\">\xC3(\xE2\x82 \xF0\x9F \xFF \xC0\xAF\r\n", TextEncoding::Utf8},
      {"UTF-8, DOS, long", Repeated("řádek ž\xF0\x9F\x98\x80\r\n", 20000), TextEncoding::Utf8},
      {"UTF-8, UNIX, long", Repeated("ěščř \xE2\x9C\x93 x\n", 20000), TextEncoding::Utf8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Load(c.bytes)->Encoding().text, c.encoding);
    EXPECT_EQ(RoundTrip(c.bytes), c.bytes);
  }
}

TEST_F(DocumentEncodingTest, AUtf8DocumentHoldsCharactersAndCountsThem) {
  auto doc = Load("\xEF\xBB\xBFŽluť\r\n\xF0\x9F\x98\x80");
  EXPECT_TRUE(doc->Encoding().byte_order_mark);
  EXPECT_EQ(doc->Characters(), U"Žluť\r\n\U0001F600");
  EXPECT_EQ(doc->GetTextLength(), 7);
  EXPECT_EQ(doc->GetLineLength(0), 4);
  // Pieces end inside sequences of every length; none becomes escaped bytes.
  const std::string long_file = Repeated("řádek ž\xF0\x9F\x98\x80 \xE2\x9C\x93\r\n", 30000);
  EXPECT_EQ(Load(long_file)->Characters(), DecodeText(long_file, {TextEncoding::Utf8, false}));
}

TEST_F(DocumentEncodingTest, NewDocumentsAreCp1250) {
  const DocumentWindow doc(platform, "");
  EXPECT_EQ(doc.Encoding(), DocumentEncoding{});
}

}  // namespace
}  // namespace vix
