// Runs the built program as a user would, without a display, so that messages go to stderr.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/temp_dir.h"

extern char** environ;

namespace autodisc {
namespace {

namespace fs = std::filesystem;
using test::AwaitFile;
using test::TempDir;
using test::WriteFile;
using test::WriteScript;

// exit_code stays -1 when the spawn failed, the wait failed or the child ended by a signal; errors
// holds all the child wrote to stderr.
struct Finished {
  int exit_code = -1;
  std::string errors;
};

// The environment without a display and without an earlier system root, plus `extra`.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  // DISPLAY and WAYLAND_DISPLAY are dropped so that messages go to stderr instead of a window.
  // AUTODISC_TEST_SYSTEM_ROOT is dropped so that a value from the test's own environment cannot
  // reach a run. Entries in extra are appended after the filter.
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    const bool dropped = entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") ||
                         entry.starts_with("AUTODISC_TEST_SYSTEM_ROOT=");
    if (!dropped) variables.emplace_back(entry);
  }
  variables.insert(variables.end(), extra.begin(), extra.end());
  return variables;
}

Finished RunProgram(const char* program, const std::vector<std::string>& extra_environment) {
  TempDir scratch;
  const fs::path errors = scratch.path() / "stderr";
  std::vector<std::string> environment = Environment(extra_environment);
  std::vector<char*> envp;
  // envp points into the strings of environment, which must stay alive until posix_spawn returns.
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's descriptor 2 is opened on a scratch file before exec, so stderr is captured
  // without a pipe; stdout is inherited.
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0) << std::strerror(spawned);

  Finished finished;
  int status = 0;
  // The capture file is read only after waitpid has reaped the child. The scratch directory is
  // removed when this function returns.
  if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    finished.exit_code = WEXITSTATUS(status);
  }
  std::ostringstream text;
  text << std::ifstream(errors).rdbuf();
  finished.errors = text.str();
  return finished;
}

// Reads the real kernel table. A "drive name:" line with any non-blank after its first 11
// characters means a drive is listed. A file that cannot be opened reads as no lines.
bool MachineHasCdromDrive() {
  std::ifstream info("/proc/sys/dev/cdrom/info");
  for (std::string line; std::getline(info, line);) {
    if (line.starts_with("drive name:") && line.find_first_not_of(" \t", 11) != std::string::npos) {
      return true;
    }
  }
  return false;
}

TEST(EndToEnd, ShippedProgramOnAMachineWithoutCdromDrive) {
  // The shipped program reads the real system, so the expected driver message holds only on a
  // machine that lists no drive. Showing it still ends with exit code 0.
  if (MachineHasCdromDrive()) GTEST_SKIP() << "this machine has a CD-ROM drive";
  const Finished finished = RunProgram(AUTODISC_PROGRAM, {});
  EXPECT_EQ(finished.exit_code, 0);
  EXPECT_EQ(finished.errors, "AUTODISC: Ovladač pro mechaniku CD-ROM se v systému nenachází!\n");
}

// A system with one drive, sr0, whose disc is mounted at a directory with a blank in its name.
class FakeDriveTest : public testing::Test {
 protected:
  // The table lists sr0 and dev/sr0 exists, so the drive is present but not ready until a mounts
  // file names it.
  FakeDriveTest() {
    WriteFile(system.path() / "proc/sys/dev/cdrom/info", "drive name:\t\tsr0\n");
    WriteFile(system.path() / "dev/sr0", "");
    fs::create_directories(disc);
  }
  void Mount() {
    std::string mount_point = disc.string();
    // The kernel's mounts file writes a blank as \040, so the blank in "Setup Disc" is written
    // that way to exercise the decoding.
    mount_point.replace(mount_point.find(' '), 1, "\\040");
    WriteFile(system.path() / "proc/self/mounts", "/dev/sr0 " + mount_point + " iso9660 ro 0 0\n");
  }
  // Hands the fake root to the test build in AUTODISC_TEST_SYSTEM_ROOT; the expectations below
  // depend on the files written under that root.
  Finished Run() {
    return RunProgram(AUTODISC_TEST_PROGRAM,
                      {"AUTODISC_TEST_SYSTEM_ROOT=" + system.path().string()});
  }

  TempDir system;
  const fs::path disc = system.path() / "media" / "Setup Disc";
};

TEST_F(FakeDriveTest, StartsTheAutorunProgramFromTheDisc) {
  const fs::path report = system.path() / "report";
  Mount();
  WriteFile(disc / "autorun.inf", "[AutoRun]\r\nOPEN=\"run me\" one \"two words\"\r\n");
  // The script writes a .part file and renames it, so AwaitFile never sees a half-written report.
  // It records its working directory and its first two arguments.
  WriteScript(disc / "run me", "{ pwd; echo \"$1|$2\"; } > '" + report.string() + ".part' && mv '" +
                                   report.string() + ".part' '" + report.string() + "'\n");
  const Finished finished = Run();
  EXPECT_EQ(finished.exit_code, 0);
  EXPECT_EQ(finished.errors, "");
  // The started program is detached and may finish after the launcher, so the report is awaited.
  // The quoted name with a blank and the quoted second argument must survive the split.
  EXPECT_EQ(AwaitFile(report), disc.string() + "\none|two words\n");
}

TEST_F(FakeDriveTest, UnmountedDiscIsNotReady) {
  // A mounts file that does not mention /dev/sr0 leaves the present drive not ready, which gives
  // the message without a final period.
  WriteFile(system.path() / "proc/self/mounts", "proc /proc proc rw 0 0\n");
  const Finished finished = Run();
  EXPECT_EQ(finished.exit_code, 0);
  EXPECT_EQ(finished.errors, "AUTODISC: Jednotka není připravena\n");
}

}  // namespace
}  // namespace autodisc
