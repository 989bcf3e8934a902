#include <gtest/gtest.h>

#include <string>

#include "app/file_information.h"
#include "editor/document_window.h"
#include "fake_platform.h"
#include "tools/system_text.h"

namespace vix {
namespace {

const MachineFacts kIntel{123456, "GenuineIntel"};

TEST(FileInformationTest, ProcessorLinesNameTheVendorOrAQuestionMark) {
  EXPECT_EQ(CpuAndModeText(kIntel), "CPU: i586+ (GenuineIntel) s FPU\r\nWindows Mode: ?");
  EXPECT_EQ(CpuAndModeText({0, ""}), "CPU: ?\r\nWindows Mode: ?");
}

// The size is what the file holds: a UNIX file has one byte a line end, so
// 10 lines of 2,000 characters in memory are 1,991 bytes.
TEST(FileInformationTest, SizeCountsTheFilesLineEnds) {
  test::FakePlatform platform;
  DocumentWindow doc{platform, ""};
  std::string text;
  for (int line = 0; line < 9; ++line) text += std::string(200, 'x') + "\r\n";
  text += std::string(2000 - text.size(), 'x');
  ASSERT_TRUE(doc.InsertText(text));
  doc.SetFileName("/home/u/web/Index.htm");
  const std::string tail = "\r\n\r\nVolná paměť: 123456 kB\r\n" + CpuAndModeText(kIntel);

  EXPECT_EQ(FileInformationText(&doc, kIntel), "Soubor: Index.htm (2.0 kB)" + tail);
  doc.SetStyle(LineEndStyle::Unix);
  EXPECT_EQ(FileInformationText(&doc, kIntel), "Soubor: Index.htm (1.9 kB)" + tail);
}

TEST(FileInformationTest, WithoutADocumentTheTextStartsWithAnEmptyLine) {
  EXPECT_EQ(FileInformationText(nullptr, kIntel),
            "\r\nVolná paměť: 123456 kB\r\n" + CpuAndModeText(kIntel));
}

}  // namespace
}  // namespace vix
