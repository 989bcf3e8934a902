#include <gtest/gtest.h>

#include <sstream>

#include "frontends/cli/check_command.h"
#include "temp_dir.h"

namespace vix {
namespace {

struct CheckRun {
  int status;
  std::string out, err;
};

CheckRun Check(const std::vector<std::string>& paths) {
  std::ostringstream out, err;
  const int status = RunCheck(paths, out, err);
  return {status, out.str(), err.str()};
}

// One page per case: what --check prints for it, in the program's words,
// at the line of the problem whatever the file's line ends and encoding.
TEST(CheckCommandTest, ReportsEachProblemAtItsLine) {
  struct Case {
    const char* bytes;
    const char* report;  // the lines printed, each after "FILE:"
  } cases[] = {
      {"<HTML>\r\n<BODY>\r\n<P>a<P>b\r\n</BODY>\r\n</HTML>\r\n", ""},
      {"<HTML>\n<B>x\n</HTML>\n", "3: Tag B (řádek 2) by na tomto místě měl mít koncovou část.\n"},
      {"<B><I>x</B></I>", "1: Tag I (řádek 1) by na tomto místě měl mít koncovou část.\n"},
      {"text\r\n\r\n</TABLE>", "3: Tento tag nemá uvozovací část.\n"},
      {"<P>\n\t<A HREF=\"x>\n", "2: Uvozovky bez ukončení.\n"},
      {"\xE8\xE1p \"\n", "1: Chybně umístěné uvozovky.\n"},  // cp1250 text, UTF-8 report
      {"<HTML>\n<META charset=\"windows-1250\">\nčáp\n<B>\n",
       "2: Tag <META> uvádí kódování windows-1250, dokument je však v kódování UTF-8.\n"
       "4: Tag B (řádek 4) by na tomto místě měl mít koncovou část.\n"},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    const std::string page = dir.Write("page.htm", c.bytes);
    const CheckRun run = Check({page});
    std::string expected;  // each line of the report after "FILE:"
    for (std::string_view rest = c.report; !rest.empty(); rest.remove_prefix(rest.find('\n') + 1))
      expected += page + ":" + std::string(rest.substr(0, rest.find('\n') + 1));
    EXPECT_EQ(run.out, expected) << c.bytes;
    EXPECT_EQ(run.status, *c.report ? 1 : 0) << c.bytes;
    EXPECT_EQ(run.err, "");
  }
}

// Directories give their pages in name order; a file that cannot be read
// is reported and makes the status 2, and the other files are checked.
TEST(CheckCommandTest, WalksDirectoriesAndGoesOnPastUnreadableFiles) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.Path("site/sub"));
  dir.Write("site/b.htm", "<B>");
  dir.Write("site/a.HTML", "ok");
  dir.Write("site/sub/c.htm", "</B>");
  dir.Write("site/notes.txt", "<B>");
  const std::string missing = dir.Path("missing.htm");

  const CheckRun run = Check({missing, dir.Path("site")});

  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "vix: Soubor " + missing + " neexistuje.\n");
  EXPECT_EQ(run.out, dir.Path("site/b.htm") +
                         ":1: Tag B (řádek 1) by na tomto místě měl mít koncovou část.\n" +
                         dir.Path("site/sub/c.htm") + ":1: Tento tag nemá uvozovací část.\n");
}

// The document limit cuts a long file as when the program opens it: the
// part read is checked, and the status says the rest was not.
TEST(CheckCommandTest, AFileBeyondTheDocumentLimitIsCheckedInPartAndReported) {
  test::TempDir dir;
  const std::string page = dir.Write("long.htm", "<B>\r\n" + std::string(70000, 'x'));
  const CheckRun run = Check({page});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "vix: Soubor " + page + " se nepodařilo otevřít celý.\n");
  EXPECT_EQ(run.out, page + ":2: Tag B (řádek 1) by na tomto místě měl mít koncovou část.\n");
}

}  // namespace
}  // namespace vix
