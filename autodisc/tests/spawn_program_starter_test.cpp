/*
 * Tests SpawnProgramStarter by starting real shell scripts that write a report file. Each test
 * gets its own disc, bin and scratch directories. For the fixture's lifetime PATH names only bin
 * and is restored afterwards, so PATH lookups see only scripts the test wrote. Started programs
 * run detached, so the tests wait for the report with AwaitFile.
 */
#include "platform/linux/spawn_program_starter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/temp_dir.h"

namespace autodisc {
namespace {

namespace fs = std::filesystem;
using test::AwaitFile;
using test::WriteFile;
using test::WriteScript;

// A script that reports its working directory, its session and its arguments in report, one
// per line. Its own PATH, as the tests narrow the launcher's.
std::string ReportingScript(const fs::path& report) {
  const std::string target = report.string();
  // After sed drops everything up to ") ", field 4 of /proc/$$/stat is the session id, and a
  // command name with blanks cannot shift the fields. The script sets its own PATH because the
  // fixture leaves only bin on it.
  return "PATH=/usr/bin:/bin\n{ pwd; sed 's/.*) //' /proc/$$/stat | cut -d' ' -f4; for a in "
         "\"$@\"; do echo \"$a\"; done; }"
         " > '" +
         target + ".part' && mv '" + target + ".part' '" + target + "'\n";
}

// The report's lines, once the started program has written it.
std::vector<std::string> AwaitReport(const fs::path& report) {
  const std::optional<std::string> text = AwaitFile(report);
  EXPECT_TRUE(text) << "the program did not run";
  std::vector<std::string> lines;
  std::istringstream in(text.value_or(""));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class SpawnProgramStarterTest : public testing::Test {
 protected:
  SpawnProgramStarterTest() {
    if (const char* path = std::getenv("PATH")) saved_path_ = path;
    // setenv changes PATH for the whole test process, so the starter's PATH search sees only bin.
    setenv("PATH", bin.path().c_str(), 1);
  }
  ~SpawnProgramStarterTest() override { setenv("PATH", saved_path_.c_str(), 1); }

  fs::path Report() const { return scratch.path() / "report"; }

  test::TempDir disc;
  test::TempDir bin;
  test::TempDir scratch;
  SpawnProgramStarter starter;

 private:
  std::string saved_path_;
};

TEST_F(SpawnProgramStarterTest, StartsTheDiscsProgramInItsOwnSessionFromTheDiscRoot) {
  WriteScript(disc.path() / "set up", ReportingScript(Report()));
  // A program of the same name on PATH must lose to the one in the disc root.
  WriteScript(bin.path() / "set up", "exit 0\n");
  // Expects six report lines: working directory, session and four arguments, namely the doubled
  // blank, the trailing backslash and the empty quoted argument.
  ASSERT_TRUE(starter.WinExec(R"("set up" /q "two  words" C:\ "")", disc.path()));
  const std::vector<std::string> report = AwaitReport(Report());
  ASSERT_EQ(report.size(), 6u);
  EXPECT_EQ(report[0], disc.path().string());
  // A session that differs from the test's own shows that the child started a new session.
  EXPECT_NE(report[1], std::to_string(getsid(0)));
  EXPECT_EQ(std::vector(report.begin() + 2, report.end()),
            (std::vector<std::string>{"/q", "two  words", "C:\\", ""}));
}

TEST_F(SpawnProgramStarterTest, PathsAreRelativeToTheDiscAndOtherBareNamesFoundOnPath) {
  WriteScript(disc.path() / "bin/tool", ReportingScript(Report()));
  // A name with a slash is taken relative to the disc root, and the report has just the directory
  // and the session.
  ASSERT_TRUE(starter.WinExec("bin/tool", disc.path()));
  EXPECT_EQ(AwaitReport(Report()).size(), 2u);

  fs::remove(Report());
  WriteScript(bin.path() / "helper", ReportingScript(Report()));
  // A bare name that is not in the disc root is found on PATH, that is in bin.
  ASSERT_TRUE(starter.WinExec("helper x", disc.path()));
  const std::vector<std::string> report = AwaitReport(Report());
  ASSERT_EQ(report.size(), 3u);
  EXPECT_EQ(report[2], "x");
}

TEST_F(SpawnProgramStarterTest, ReportsWhatCannotStart) {
  WriteFile(disc.path() / "readme.txt", "not a program");
  // Each line fails: an empty or blank line, a name found nowhere, a file that is not executable,
  // a missing relative path and an empty quoted name.
  for (const char* command_line : {"", "  ", "missing.exe", "readme.txt", "bin/missing", "\"\""}) {
    EXPECT_FALSE(starter.WinExec(command_line, disc.path())) << command_line;
  }
}

TEST_F(SpawnProgramStarterTest, CdPlayerIsTheFirstInstalledLinuxPlayer) {
  EXPECT_FALSE(starter.WinExec("CDPLAYER", {}));

  WriteScript(bin.path() / "mpv", "exit 0\n");
  WriteScript(bin.path() / "vlc", ReportingScript(Report()));
  ASSERT_TRUE(starter.WinExec("cdplayer /play", {}));
  const std::vector<std::string> report = AwaitReport(Report());
  ASSERT_EQ(report.size(), 4u);
  EXPECT_EQ(report[0], fs::current_path().string());
  EXPECT_EQ(report[2], "cdda://");
  EXPECT_EQ(report[3], "/play");
}

}  // namespace
}  // namespace autodisc
