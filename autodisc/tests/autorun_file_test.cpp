/*
 * Tests the autorun file reader. FindOpenCommand is run on in-memory streams, while
 * ReadAutorunEntry and HasAudioTrack are run on temporary directories used as disc roots. The
 * cases fix which line counts as the open entry and which of two file names wins. They also check
 * how a missing file is told from an unreadable one, and which names count as audio tracks.
 */
#include "core/autorun_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "tests/temp_dir.h"

namespace autodisc {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteFile;

struct OpenLineCase {
  const char* file;
  std::optional<std::string> command;
};

// Lines longer than kMaxAutorunLine are skipped whole, even when they begin with open=. The line
// longest is exactly kMaxAutorunLine characters, key included, and is still read. A NUL inside the
// value is kept, because the stream is built with an explicit length of 9.
TEST(FindOpenCommand, SkipsLinesTooLongToBeACommand) {
  const std::string huge(3 * kMaxAutorunLine, 'x');
  const std::string longest = "open=" + std::string(kMaxAutorunLine - 5, 'y');
  std::istringstream file(huge + "\r\nopen=" + huge + "\n" + longest + "\r\nopen=next.exe");
  EXPECT_EQ(FindOpenCommand(file), longest.substr(5));
  std::istringstream only_long("open=" + huge);
  EXPECT_EQ(FindOpenCommand(only_long), std::nullopt);
  std::istringstream with_nul(std::string("open=a\0b\n", 9));
  EXPECT_EQ(FindOpenCommand(with_nul), std::string("a\0b", 3));
}

// The key must start the line with no blank before it, must be followed directly by '=' and may be
// in any case. Only the line end is removed, so trailing blanks stay. Sections do not matter: the
// first open line anywhere wins.
TEST(FindOpenCommand, TakesTheFirstLineStartingWithTheKeyInAnyCase) {
  const OpenLineCase cases[] = {
      {"OPEN=setup.exe", "setup.exe"},
      {"[autorun]\r\nopen=setup.exe /s\r\nicon=disc.ico\r\n", "setup.exe /s"},
      {"[other]\nOpen=first.exe\n[autorun]\nopen=second.exe\n", "first.exe"},
      {"open=keeps trailing blanks  \r\n", "keeps trailing blanks  "},
      {"open=\r\n", ""},
      {"  open=setup.exe\r\n\topen=setup.exe\r\n", std::nullopt},
      {"open =setup.exe\nopener=setup.exe\nopen\n", std::nullopt},
      {"[autorun]\r\nicon=disc.ico\r\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const OpenLineCase& c : cases) {
    std::istringstream file(c.file);
    EXPECT_EQ(FindOpenCommand(file), c.command) << "file: " << c.file;
  }
}

TEST(ReadAutorunEntry, FindsTheFileWithoutRegardToCase) {
  TempDir disc;
  WriteFile(disc.path() / "AutoRun.Inf", "[autorun]\r\nopen=setup.exe\r\n");
  const AutorunEntry entry = ReadAutorunEntry(disc.path());
  // Found only says that the file was opened; the command line is checked separately below.
  EXPECT_EQ(entry.lookup, FileLookup::Found);
  EXPECT_EQ(entry.command_line, "setup.exe");
}

TEST(ReadAutorunEntry, PrefersTheUpperCaseNameWhenADiscHoldsTwo) {
  TempDir disc;
  WriteFile(disc.path() / "autorun.inf", "open=lower.exe\n");
  WriteFile(disc.path() / "AUTORUN.INF", "open=upper.exe\n");
  EXPECT_EQ(ReadAutorunEntry(disc.path()).command_line, "upper.exe");
}

// NotFound means the root was listed and holds no such name. Failed covers a root that cannot be
// listed and an autorun name that is a directory.
TEST(ReadAutorunEntry, TellsAMissingFileFromOneThatCannotBeOpened) {
  TempDir disc;
  EXPECT_EQ(ReadAutorunEntry(disc.path()).lookup, FileLookup::NotFound);
  EXPECT_EQ(ReadAutorunEntry(disc.path() / "no such disc").lookup, FileLookup::Failed);
  fs::create_directory(disc.path() / "autorun.inf");
  EXPECT_EQ(ReadAutorunEntry(disc.path()).lookup, FileLookup::Failed);
}

// A name ending in .cda in any case counts, even a bare ".cda" or a directory. A longer suffix, a
// file named cda and a track inside a subdirectory do not count.
TEST(HasAudioTrack, MatchesTheExtensionInAnyCaseOnAnyEntry) {
  for (const char* name : {"track01.cda", "TRACK01.CDA", "Track02.Cda", ".cda"}) {
    TempDir disc;
    WriteFile(disc.path() / name, "");
    EXPECT_TRUE(HasAudioTrack(disc.path())) << name;
  }
  TempDir folder;
  fs::create_directory(folder.path() / "TRACKS.CDA");
  EXPECT_TRUE(HasAudioTrack(folder.path()));

  TempDir data;
  WriteFile(data.path() / "track01.cda.txt", "");
  WriteFile(data.path() / "cda", "");
  WriteFile(data.path() / "sub" / "track01.cda", "");
  EXPECT_FALSE(HasAudioTrack(data.path()));
}

}  // namespace
}  // namespace autodisc
