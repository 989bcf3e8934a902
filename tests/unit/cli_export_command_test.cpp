/*
 * Tests the export command. DefaultExportPath swaps a page's extension for .txt, and RunExport
 * writes the page's text export beside it or at -o. The tests also pin RunExport's status codes
 * and error messages for an input that would be overwritten, a missing input and a failed write.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "frontends/cli/export_command.h"
#include "temp_dir.h"

namespace vix {
namespace {

TEST(DefaultExportPathTest, ReplacesTheExtension) {
  // Only a dot in the last path component counts as an extension, so "/a/b.c/page" gains ".txt"
  // and "archive.tar.htm" loses only ".htm".
  const std::pair<const char*, const char*> cases[] = {
      {"page.htm", "page.txt"},
      {"dir.d/page.html", "dir.d/page.txt"},
      {"/a/b.c/page", "/a/b.c/page.txt"},
      {"archive.tar.htm", "archive.tar.txt"},
  };
  for (const auto& [input, output] : cases) EXPECT_EQ(DefaultExportPath(input), output);
}

struct ExportCommandTest : ::testing::Test {
  // Clears the captured stream first so each call's messages are checked on their own.
  int Export(const std::string& input, const std::string& output = "") {
    err.str("");
    return RunExport(input, output, err);
  }
  test::TempDir dir;
  std::ostringstream err;
};

// The text is the export command's, in the document's encoding, beside the
// page or where -o says, replacing what was there.
TEST_F(ExportCommandTest, WritesTheExportOfThePage) {
  const std::string page = dir.Write("page.htm", "<B>Hello</B> &amp; bye\n<P>\n\n\xE8\xE1p\n");
  // Tags are dropped, &amp; becomes &, line ends become CRLF, and the cp1250 bytes pass through
  // untouched.
  const std::string expected = "Hello & bye\r\n\r\n\xE8\xE1p\r\n";
  EXPECT_EQ(Export(page), 0);
  EXPECT_EQ(dir.Read("page.txt"), expected);
  // A file already at the -o path is replaced, not appended to.
  dir.Write("out.txt", "old");
  EXPECT_EQ(Export(page, dir.Path("out.txt")), 0);
  EXPECT_EQ(dir.Read("out.txt"), expected);
  EXPECT_EQ(err.str(), "");
}

TEST_F(ExportCommandTest, RefusesToReplaceItsInputAndToReadMissingFiles) {
  const std::string text = dir.Write("notes.txt", "<B>x</B>");
  // The default output for notes.txt is notes.txt itself, so the run stops with status 2 and
  // leaves the input as it was.
  EXPECT_EQ(Export(text), 2);
  EXPECT_EQ(err.str(),
            "vix: export by přepsal soubor " + text + ", zadejte jiný výstup volbou -o\n");
  EXPECT_EQ(dir.Read("notes.txt"), "<B>x</B>");
  // A missing input also gives status 2 and creates no output file.
  EXPECT_EQ(Export(dir.Path("missing.htm")), 2);
  EXPECT_EQ(err.str(), "vix: Soubor " + dir.Path("missing.htm") + " neexistuje.\n");
  EXPECT_FALSE(dir.Exists("missing.txt"));
}

TEST_F(ExportCommandTest, AFailedWriteIsReportedInTheProgramsWords) {
  const std::string page = dir.Write("page.htm", "text");
  // A write into a directory that does not exist gives status 1 and two messages, the write error
  // followed by the export error.
  EXPECT_EQ(Export(page, dir.Path("no/such/dir/out.txt")), 1);
  EXPECT_EQ(err.str(), "vix: Chyba při zápisu do souboru\nvix: Při exportu vznikla chyba\n");
}

}  // namespace
}  // namespace vix
