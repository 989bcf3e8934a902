/*
 * Tests ReadImageInfo and FormatImageInfoLine. It first parses GIF and JPEG bytes held in memory,
 * with the format chosen from a file name's extension, and then reads real files through a fake
 * platform that records message boxes. ExpectCases compares whole ImageInfo values, so each case
 * lists only the decoded fields and takes file_size from its fixture's length. The truncation test
 * cuts each fixture at every length to show that a short file only loses values: it never invents
 * a value or reports a decoding error. The last tests fix the Czech status-line texts, their
 * plural forms and the kB rounding.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tools/image_header.h"
#include "unit/fake_platform.h"
#include "unit/image_fixtures.h"
#include "unit/memory_file_bytes.h"
#include "unit/temp_dir.h"

namespace vix {
namespace {

using test::Bytes;

// The name only selects the format through ImageFormatOfName, and the parser gets bytes.size() as
// the file's size, so the result's file_size always equals the fixture's length.
ImageInfo Read(std::string_view name, const std::string& bytes) {
  test::MemoryFileBytes source(bytes);
  return ReadImageInfo(ImageFormatOfName(name), source, bytes.size());
}

struct Case {
  const char* what;
  const char* name;
  std::string bytes;
  ImageInfo expected;  // file_size is the fixture's size
};

// The expected value is copied because the cases are const; setting file_size here keeps every
// case from having to spell out its own length.
void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    ImageInfo expected = c.expected;
    expected.file_size = c.bytes.size();
    EXPECT_EQ(Read(c.name, c.bytes), expected) << c.what;
  }
}

// file_size stays at its default for ExpectCases to fill in, and count defaults to 1 because most
// fixtures hold one image.
ImageInfo Info(std::uint16_t width, std::uint16_t height, const char* colours,
               std::uint32_t count = 1) {
  return {.width = width, .height = height, .colour_text = colours, .image_count = count};
}

// Colours come from the global table if there is one, otherwise from the first local table, and
// read "0 barvy" if there is neither. The image count runs until the trailer or the end of the
// file. An upper-case name still matches its extension, while a GIF named .jpeg and a JPEG named
// .gif both decode nothing.
TEST(ImageHeader, GifSizeColoursAndImageCount) {
  using namespace test;
  // Its packed byte is zero, so the colour text comes only from a local table: the same header
  // gives "16 barev" with the 0x83 local table and "0 barvy" with none.
  const std::string screen16 = GifHeader("89a", 40, 30, 0x00);
  ExpectCases({
      {"GIF89a, 256 global colours", "a.gif",
       GifHeader("89a", 300, 200, 0x87) + GifImage(300, 200, 0, 500) + kGifTrailer,
       Info(300, 200, "256 barev")},
      {"GIF87a, 2 global colours, upper-case name", "A.GIF",
       GifHeader("87a", 16, 8, 0x80) + GifImage(16, 8, 0, 20) + kGifTrailer,
       Info(16, 8, "2 barvy")},
      {"three frames behind extensions", "a.gif", AnimatedGif(120, 60, 3),
       Info(120, 60, "16 barev", 3)},
      {"five frames", "a.gif", AnimatedGif(120, 60, 5), Info(120, 60, "16 barev", 5)},
      {"the logical screen's size counts, not the image's", "a.gif",
       GifHeader("89a", 50, 40, 0x81) + GifImage(10, 10, 0, 5) + kGifTrailer,
       Info(50, 40, "4 barvy")},
      {"no global table: the first local one counts", "a.gif",
       screen16 + GifImage(40, 30, 0x83, 50) + GifImage(40, 30, 0x81, 50) + kGifTrailer,
       Info(40, 30, "16 barev", 2)},
      {"a local table beside a global one changes nothing", "a.gif",
       GifHeader("89a", 8, 8, 0x80) + GifImage(8, 8, 0x87, 50) + kGifTrailer,
       Info(8, 8, "2 barvy")},
      {"no colour table at all", "a.gif", screen16 + GifImage(40, 30, 0, 10) + kGifTrailer,
       Info(40, 30, "0 barvy")},
      {"size code without the global table flag", "a.gif",
       GifHeader("89a", 8, 8, 0x02) + GifImage(8, 8, 0, 10) + kGifTrailer, Info(8, 8, "8 barev")},
      {"no image at all", "a.gif", GifHeader("89a", 8, 8, 0x80) + kGifTrailer,
       Info(8, 8, "2 barvy", 0)},
      {"a long comment before the image", "a.gif",
       GifHeader("89a", 8, 8, 0x80) + GifComment(1000) + GifImage(8, 8, 0, 10) + kGifTrailer,
       Info(8, 8, "2 barvy")},
      {"no trailer: the blocks end with the file", "a.gif",
       GifHeader("89a", 8, 8, 0x80) + GifImage(8, 8, 0, 600), Info(8, 8, "2 barvy")},
      {"sub-blocks cut off by the end of the file", "a.gif",
       GifHeader("89a", 8, 8, 0x80) + GifImage(8, 8, 0, 600).substr(0, 300), Info(8, 8, "2 barvy")},
      {"not GIF8 at the start", "a.gif", "gif89a" + GifHeader("89a", 8, 8, 0x80).substr(6),
       Info(0, 0, "")},
      {"a JPEG named .gif", "a.gif", BaselineJpeg(8, 8, 3), Info(0, 0, "")},
      {"a GIF named .jpeg gets its size only", "a.jpeg", AnimatedGif(8, 8, 2), Info(0, 0, "")},
  });
}

// A 0x01 byte where a block should start ends the walk with decode_error set. The size and colours
// already found are kept, and image_count stays 1 although a second image follows.
TEST(ImageHeader, GifStrayBlockByteKeepsWhatWasFound) {
  using namespace test;
  const std::string bytes = GifHeader("89a", 64, 48, 0x83) + GifImage(64, 48, 0, 30) + "\x01" +
                            GifImage(64, 48, 0, 30) + kGifTrailer;
  ImageInfo expected = Info(64, 48, "16 barev");
  expected.file_size = bytes.size();
  expected.decode_error = true;
  EXPECT_EQ(Read("a.gif", bytes), expected);
}

// In these cases the colour text follows the quantisation segments, not the frame's component
// count. A four-component frame still reads "256 barev", and so does the three-component frame
// behind APP1 and COM. The width and height stay 0 whenever the frame is passed over: an extended
// sequential frame, 12-bit samples, four components, a frame past offset 9997, or a broken segment
// length before it.
TEST(ImageHeader, JpegSizeAndColours) {
  using namespace test;
  // Without this start, as in the Exif and 17-byte APP0 cases, nothing is decoded at all, so every
  // other case begins with it.
  const std::string start = JfifStart();
  const std::string comment = JpegSegment(0xFE, "made by hand");
  const std::string colour_tables = JpegQuantisation({0}) + JpegQuantisation({1});
  // The truncation test shows that dropping this tail leaves the result unchanged, so its length
  // never decides a value.
  const std::string scan = JpegScanToEnd(200);
  ExpectCases({
      {"baseline colour", "a.jpg", BaselineJpeg(640, 480, 3), Info(640, 480, "16 mil. barev")},
      {"baseline grey", "A.JPG", BaselineJpeg(64, 32, 1), Info(64, 32, "256 barev")},
      {"progressive colour, two tables in one segment", "a.jpg",
       start + comment + JpegQuantisation({0, 1}) + JpegFrame(0xC2, 800, 600, 3) + scan,
       Info(800, 600, "16 mil. barev")},
      {"progressive grey", "a.jpg",
       start + JpegQuantisation({0}) + JpegFrame(0xC2, 100, 50, 1) + scan,
       Info(100, 50, "256 barev")},
      // The first quantisation segment past the one behind the header decides.
      {"APP1 and COM before the tables", "a.jpg",
       start + JpegSegment(0xE1, std::string(30, 'x')) + comment + colour_tables +
           JpegFrame(0xC0, 320, 240, 3) + scan,
       Info(320, 240, "256 barev")},
      // Markers before offset 31 never decide.
      {"table 0 at offset 30 does not decide", "a.jpg",
       start + JpegSegment(0xFE, "abcdef") + colour_tables + JpegFrame(0xC0, 320, 240, 3) + scan,
       Info(320, 240, "16 mil. barev")},
      {"table 0 at offset 31 decides", "a.jpg",
       start + JpegSegment(0xFE, "abcdefg") + colour_tables + JpegFrame(0xC0, 320, 240, 3) + scan,
       Info(320, 240, "256 barev")},
      {"COM between the tables and the frame", "a.jpg",
       start + colour_tables + comment + JpegFrame(0xC0, 320, 240, 3) + scan,
       Info(320, 240, "16 mil. barev")},
      {"extended sequential frame is passed", "a.jpg",
       start + colour_tables + JpegFrame(0xC1, 320, 240, 3) + scan, Info(0, 0, "16 mil. barev")},
      {"12-bit samples are passed", "a.jpg",
       start + colour_tables + JpegFrame(0xC0, 320, 240, 3, 12) + scan,
       Info(0, 0, "16 mil. barev")},
      {"four components are passed", "a.jpg",
       start + JpegQuantisation({0}) + JpegFrame(0xC0, 320, 240, 4) + scan,
       Info(0, 0, "256 barev")},
      {"frame marker at offset 9997 is the last one read", "a.jpg",
       start + JpegSegment(0xFE, std::string(9973, 'c')) + JpegFrame(0xC0, 9, 7, 1) + scan,
       Info(9, 7, "256 barev")},
      {"frame marker at offset 9998 lies beyond the walk", "a.jpg",
       start + JpegSegment(0xFE, std::string(9974, 'c')) + JpegFrame(0xC0, 9, 7, 1) + scan,
       Info(0, 0, "256 barev")},
      {"zero-length segment", "a.jpg",
       start + Bytes({0xFF, 0xFE, 0, 0}) + colour_tables + JpegFrame(0xC0, 9, 7, 3) + scan,
       Info(0, 0, "256 barev")},
      {"segment length past the end of the file", "a.jpg",
       start + Bytes({0xFF, 0xFE, 0x0F, 0xA0}) + std::string(10, 'c'), Info(0, 0, "256 barev")},
      {"segment length of 65535", "a.jpg",
       start + Bytes({0xFF, 0xFE, 0xFF, 0xFF}) + JpegFrame(0xC0, 9, 7, 1) + scan,
       Info(0, 0, "256 barev")},
      {"no frame at all", "a.jpg", start + JpegQuantisation({0}) + Bytes({0xFF, 0xD9}),
       Info(0, 0, "256 barev")},
      {"Exif: APP1 first", "a.jpg",
       Bytes({0xFF, 0xD8}) + JpegSegment(0xE1, "Exif" + std::string(20, '\0')) + colour_tables +
           JpegFrame(0xC0, 9, 7, 3) + scan,
       Info(0, 0, "")},
      {"APP0 of 17 bytes", "a.jpg",
       Bytes({0xFF, 0xD8}) + JpegSegment(0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0\0", 15)) +
           colour_tables + JpegFrame(0xC0, 9, 7, 3) + scan,
       Info(0, 0, "")},
      {"a JPEG named .jpeg gets its size only", "a.jpeg", BaselineJpeg(9, 7, 3), Info(0, 0, "")},
      {"a GIF named .jpg", "a.jpg", AnimatedGif(9, 7, 1), Info(0, 0, "")},
      {"empty file", "a.jpg", "", Info(0, 0, "")},
  });
}

// Cut at every length, a file yields part of what the whole file does:
// never a decoding error, never a value the file does not hold.
TEST(ImageHeader, EveryTruncationGivesPartOfTheWhole) {
  // Each fixture is cut at every length, and then only its tail is dropped.
  struct Whole {
    const char* name;
    std::string bytes;
    std::size_t tail;  // what may go without losing a value: trailer, scan
  } wholes[] = {
      {"a.gif", test::AnimatedGif(120, 60, 3), 1},
      {"a.gif", test::GifHeader("87a", 40, 30, 0) + test::GifImage(40, 30, 0x82, 300) + ";", 1},
      {"a.jpg", test::BaselineJpeg(640, 480, 3, 100), test::JpegScanToEnd(100).size()},
  };
  for (const Whole& whole : wholes) {
    const ImageInfo full = Read(whole.name, whole.bytes);
    // Lengths run from 0 up to one less than the size, so every proper prefix is tried, the empty
    // one included.
    for (std::size_t length = 0; length < whole.bytes.size(); ++length) {
      const ImageInfo part = Read(whole.name, whole.bytes.substr(0, length));
      SCOPED_TRACE(std::string(whole.name) + " cut to " + std::to_string(length));
      EXPECT_FALSE(part.decode_error);
      // A dimension is either missing (0) or exactly the whole file's value, never a half-read
      // number.
      EXPECT_TRUE(part.width == 0 || part.width == full.width);
      EXPECT_TRUE(part.height == 0 || part.height == full.height);
      EXPECT_LE(part.image_count, full.image_count);
      // Read passes the prefix's length as the file size, so file_size must match it.
      EXPECT_EQ(part.file_size, length);
    }
    // Losing only the tail must give exactly the full result; file_size is set back because it is
    // the one field that has to differ.
    ImageInfo cut = Read(whole.name, whole.bytes.substr(0, whole.bytes.size() - whole.tail));
    cut.file_size = full.file_size;
    EXPECT_EQ(cut, full) << whole.name;
  }
}

// Each test gets its own temporary directory, and a FakePlatform that records the message boxes
// shown.
class ImageFiles : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::FakePlatform platform;
};

// A missing file, a directory and a FIFO, all named .gif, each give an empty ImageInfo and an
// empty line, and no message. The FIFO must never be opened, because opening one for reading with
// no writer blocks.
TEST_F(ImageFiles, ReadsOnlyRegularFiles) {
  const std::string fifo = dir.Path("pipe.gif");
  // The assertion keeps the test from quietly checking a missing file in place of the FIFO.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.Path("sub.gif"));
  for (const std::string& path : {dir.Path("none.gif"), dir.Path("sub.gif"), fifo}) {
    EXPECT_EQ(ReadImageInfo(platform, path), ImageInfo{}) << path;
    EXPECT_EQ(FormatImageInfoLine(ReadImageInfo(platform, path)), "") << path;
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ImageFiles, ReadsAPathOrAFileUrl) {
  const std::string bytes = test::AnimatedGif(120, 60, 3, 2000);
  const std::string path = dir.Write("my pic.gif", bytes);
  // The URL spells the space as %20, so it reaches "my pic.gif" only if the reader percent-decodes
  // it.
  const std::string url = "file://" + dir.Path("my%20pic.gif");
  for (const std::string& name : {path, url}) {
    const ImageInfo info = ReadImageInfo(platform, name);
    EXPECT_EQ(FormatImageInfoLine(info), "Rozměry: 120 x 60 x 16 barev  (6 kB);   3 obrázky")
        << name;
  }
  const std::string jpeg = dir.Write("b.jpeg", test::BaselineJpeg(64, 64, 3, 12 * 1024));
  // A .jpeg name gives only the size line, as in the parser cases.
  EXPECT_EQ(FormatImageInfoLine(ReadImageInfo(platform, jpeg)), "Velikost: 12 kB");
  EXPECT_TRUE(platform.messages.empty());
}

// Three stray 0x01 bytes follow the header, but the walk stops at the first one. The result is one
// message box, not three, and the width and colours read before it are kept.
TEST_F(ImageFiles, AStrayGifBlockIsReportedOnce) {
  const std::string path =
      dir.Write("a.gif", test::GifHeader("89a", 64, 48, 0x83) + "\x01\x01\x01" + ";");
  const ImageInfo info = ReadImageInfo(platform, path);
  EXPECT_EQ(info.width, 64);
  EXPECT_EQ(info.colour_text, "16 barev");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(platform.messages[0].caption, "Obrázek");
  EXPECT_EQ(platform.messages[0].text, "Chyba při dekódování souboru");
}

// Kilobytes are truncated: 5*1024+1023 gives 5 kB and 1023 gives 0 kB, and 40u << 20 bytes is
// 41943040 / 1024 = 40960 kB. Counts of 2 to 4 read "obrázky", while 0 and 5 read "obrázků". A
// width of 0 drops the dimensions and the count, leaving the size line. When image_count is not
// set, the part after the semicolon is left out.
TEST(ImageInfoLine, Texts) {
  struct LineCase {
    ImageInfo info;
    const char* line;
  } cases[] = {
      {{.width = 120, .height = 60, .colour_text = "16 barev", .file_size = 5 * 1024 + 1023},
       "Rozměry: 120 x 60 x 16 barev  (5 kB)"},
      {{.width = 120, .height = 60, .colour_text = "16 barev", .image_count = 2, .file_size = 1},
       "Rozměry: 120 x 60 x 16 barev  (0 kB);   2 obrázky"},
      {{.width = 1, .height = 1, .colour_text = "2 barvy", .image_count = 4},
       "Rozměry: 1 x 1 x 2 barvy  (0 kB);   4 obrázky"},
      {{.width = 1, .height = 1, .colour_text = "2 barvy", .image_count = 5},
       "Rozměry: 1 x 1 x 2 barvy  (0 kB);   5 obrázků"},
      {{.width = 1, .height = 1, .colour_text = "0 barvy", .image_count = 0},
       "Rozměry: 1 x 1 x 0 barvy  (0 kB);   0 obrázků"},
      // Large values are written in full, not as 16-bit signed numbers.
      {{.width = 40000, .height = 65535, .colour_text = "256 barev", .file_size = 40u << 20},
       "Rozměry: 40000 x 65535 x 256 barev  (40960 kB)"},
      {{.image_count = 3, .file_size = 12 * 1024}, "Velikost: 12 kB"},
      {{.file_size = 1023}, "Velikost: 0 kB"},
      {{}, ""},
  };
  for (const LineCase& c : cases) EXPECT_EQ(FormatImageInfoLine(c.info), c.line);
}

}  // namespace
}  // namespace vix
