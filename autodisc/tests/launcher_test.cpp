/*
 * Tests RunAutodisc through fakes of its three collaborators. FakeDrives answers for drive "F"
 * with a temporary directory as root and records each drive it is asked about. FakeStarter records
 * each command line and working directory instead of starting anything, and it returns a chosen
 * result and system version. FakeDisplay collects the texts and checks the caption. Each test sets
 * fields, writes files onto the disc, runs once, then compares the messages and starts.
 */
#include "core/launcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/temp_dir.h"

namespace autodisc {
namespace {

namespace fs = std::filesystem;
using test::WriteFile;

// A single CD-ROM drive "F" whose disc is a temporary directory.
class FakeDrives : public CdromDrives {
 public:
  bool driver_present = true;
  std::optional<std::string> first_drive = "F";
  bool ready = true;
  fs::path root;
  // mutable because IsReady and Root are const yet must record the drive they were asked about, so
  // tests can check that no drive was examined.
  mutable std::vector<std::string> examined;

  bool DriverPresent() const override { return driver_present; }
  std::optional<std::string> FirstDrive() const override { return first_drive; }
  bool IsReady(const std::string& drive) const override {
    examined.push_back(drive);
    return ready;
  }
  fs::path Root(const std::string& drive) const override {
    examined.push_back(drive);
    return root;
  }
};

struct Start {
  std::string command_line;
  fs::path working_directory;
  bool operator==(const Start&) const = default;
};

class FakeStarter : public ProgramStarter {
 public:
  bool starts = true;
  // The default equals the version SpawnProgramStarter reports.
  std::uint16_t version = 0x5F03;
  std::vector<Start> started;

  bool WinExec(std::string_view command_line, const fs::path& working_directory) override {
    started.push_back({std::string(command_line), working_directory});
    return starts;
  }
  std::uint16_t GetVersion() const override { return version; }
};

class FakeDisplay : public MessageDisplay {
 public:
  std::vector<std::string> shown;

  void MessageBox(std::string_view caption, std::string_view text) override {
    EXPECT_EQ(caption, "AUTODISC");
    shown.emplace_back(text);
  }
};

class LauncherTest : public testing::Test {
 protected:
  // Each test gets a fresh directory as the disc root unless it changes drives.root.
  LauncherTest() { drives.root = disc.path(); }

  // The messages shown by one run.
  std::vector<std::string> Run() {
    RunAutodisc(drives, starter, display);
    // Returns every text shown so far, not only those from this call, because shown accumulates
    // across runs.
    return display.shown;
  }
  void OnDisc(const char* name, const char* content = "") {
    WriteFile(disc.path() / name, content);
  }

  test::TempDir disc;
  FakeDrives drives;
  FakeStarter starter;
  FakeDisplay display;
};

using Messages = std::vector<std::string>;

TEST_F(LauncherTest, MachineWithoutCdromDriver) {
  drives.driver_present = false;
  EXPECT_EQ(Run(), Messages{"Ovladač pro mechaniku CD-ROM se v systému nenachází!"});
  // The driver check comes first, so no drive is asked about.
  EXPECT_TRUE(drives.examined.empty());
}

TEST_F(LauncherTest, DriverWithoutReachableDrive) {
  drives.first_drive.reset();
  EXPECT_EQ(Run(), Messages{"CD mechanika nenalezena"});
  EXPECT_TRUE(drives.examined.empty());
}

TEST_F(LauncherTest, EmptyTrayIsNotReady) {
  drives.ready = false;
  OnDisc("AUTORUN.INF", "open=setup.exe\r\n");
  EXPECT_EQ(Run(), Messages{"Jednotka není připravena"});
  // Not-ready is decided before the disc is read, so even a valid autorun file starts nothing.
  EXPECT_TRUE(starter.started.empty());
}

TEST_F(LauncherTest, StartsTheOpenEntryFromTheDiscRootAndEndsSilently) {
  OnDisc("AUTORUN.INF", "[autorun]\r\nicon=disc.ico\r\nOPEN=setup.exe /q\r\n");
  OnDisc("track01.cda");
  EXPECT_EQ(Run(), Messages{});
  // The open value is started with the disc root as working directory, and the audio track is
  // ignored. The drive is examined twice, once by IsReady and once by Root.
  EXPECT_EQ(starter.started, (std::vector<Start>{{"setup.exe /q", disc.path()}}));
  EXPECT_EQ(drives.examined, (std::vector<std::string>{"F", "F"}));
}

TEST_F(LauncherTest, OpenEntryThatDoesNotStart) {
  starter.starts = false;
  OnDisc("autorun.inf", "open=missing.exe\n");
  EXPECT_EQ(Run(), Messages{"Program se nepodařilo spustit"});
}

// An audio track beside the file does not matter: the file decides.
TEST_F(LauncherTest, AutorunFileWithoutUsableOpenEntry) {
  // Blanks before open= make the line no entry, so the existing file gives the missing-entry
  // message rather than starting the CD player.
  OnDisc("AUTORUN.INF", "[autorun]\r\n   open=setup.exe\r\n");
  OnDisc("track01.cda");
  EXPECT_EQ(Run(), Messages{"Požadovaná položka v AUTORUN.INF chybí"});
  EXPECT_TRUE(starter.started.empty());
}

TEST_F(LauncherTest, AudioDiscStartsTheCdPlayerInTheLaunchersDirectory) {
  OnDisc("track01.cda");
  EXPECT_EQ(Run(), Messages{});
  // Without an autorun file, a disc with a .cda track starts CDPLAYER with an empty working
  // directory.
  EXPECT_EQ(starter.started, (std::vector<Start>{{"CDPLAYER", fs::path()}}));
}

TEST_F(LauncherTest, DataDiscWithNeitherFile) {
  OnDisc("readme.txt");
  EXPECT_EQ(Run(), Messages{"Tento disk AUTORUN nepodporuje."});
  EXPECT_TRUE(starter.started.empty());
}

TEST_F(LauncherTest, UnreadableAutorunFileWithoutTracksIsNotReady) {
  // A directory named AUTORUN.INF makes the lookup fail, which on a disc without tracks gives the
  // not-ready message ending in a period.
  fs::create_directory(disc.path() / "AUTORUN.INF");
  EXPECT_EQ(Run(), Messages{"Jednotka není připravena."});
}

TEST_F(LauncherTest, UnlistableRootIsNotReady) {
  // A root that does not exist cannot be listed and gives the same message.
  drives.root = disc.path() / "gone";
  EXPECT_EQ(Run(), Messages{"Jednotka není připravena."});
}

// When the autorun file cannot be read but a track is present, the CD player still starts.
TEST_F(LauncherTest, UnreadableAutorunFileWithTracksStartsTheCdPlayer) {
  fs::create_directory(disc.path() / "AUTORUN.INF");
  OnDisc("TRACK01.CDA");
  EXPECT_EQ(Run(), Messages{});
  EXPECT_EQ(starter.started.size(), 1u);
}

TEST_F(LauncherTest, CdPlayerThatDoesNotStartIsExplainedByTheSystemVersion) {
  const std::string unsupported =
      "Toto CD je hudební a Vaše verze Windows přehrávání hudebních CD nepodporuje!";
  const std::string failed = "Toto CD je hudební. CDPLAYER se nepodařilo spustit.";
  // Each version keeps the major number in its low byte and the minor number in its high byte, as
  // the comments give: 0x0A03 is 3.10. Only 3.0 to 3.17 get the unsupported message, while 2.0,
  // 3.18 and 3.95 get the failure message.
  const struct {
    std::uint16_t version;
    std::string message;
  } cases[] = {
      {0x0002, failed},       // 2.0
      {0x0003, unsupported},  // 3.0
      {0x0A03, unsupported},  // 3.10
      {0x1103, unsupported},  // 3.17
      {0x1203, failed},       // 3.18
      {0x5F03, failed},       // 3.95
  };
  OnDisc("track01.cda");
  starter.starts = false;
  for (const auto& c : cases) {
    starter.version = c.version;
    // Cleared before each run because Run returns all texts shown so far.
    display.shown.clear();
    EXPECT_EQ(Run(), Messages{c.message}) << "version " << c.version;
  }
}

}  // namespace
}  // namespace autodisc
