/*
 * Tests ProcCdromDrives against a temporary system root. The root holds proc/sys/dev/cdrom/info
 * for the drive list, dev/<name> for device nodes and proc/self/mounts for mounts. ParseMountTable
 * is tested on a stream. Each check queries the drives object again after the helpers rewrite
 * those files.
 */
#include "platform/linux/proc_cdrom_drives.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/linux/mount_table.h"
#include "tests/temp_dir.h"

namespace autodisc {
namespace {

namespace fs = std::filesystem;
using test::WriteFile;

// Lists sr1 before sr0, so the first drive is the first column, not the lowest number.
constexpr const char* kTwoDrives =
    "CD-ROM information, Id: cdrom.c 3.20 2003/12/17\n"
    "\n"
    "drive name:\t\tsr1\tsr0\n"
    "drive speed:\t\t24\t24\n"
    "Can play audio:\t\t1\t1\n";

// A system root with /proc and /dev files as the kernel would show them.
class ProcCdromDrivesTest : public testing::Test {
 protected:
  void Info(const std::string& content) {
    WriteFile(system.path() / "proc/sys/dev/cdrom/info", content);
  }
  void Mounts(const std::string& content) {
    WriteFile(system.path() / "proc/self/mounts", content);
  }
  void Node(const char* name) { WriteFile(system.path() / "dev" / name, ""); }

  test::TempDir system;
  ProcCdromDrives drives{system.path()};
};

TEST_F(ProcCdromDrivesTest, NoDriverWithoutTableOrWithoutDrives) {
  // No info file, and an info file whose drive name line is empty, both count as no driver.
  EXPECT_FALSE(drives.DriverPresent());
  // The table stays once the driver is loaded, even when its last drive has gone.
  Info("CD-ROM information, Id: cdrom.c 3.20 2003/12/17\n\ndrive name:\t\n");
  EXPECT_FALSE(drives.DriverPresent());
}

TEST_F(ProcCdromDrivesTest, FirstListedDriveWhenItsDeviceExists) {
  Info(kTwoDrives);
  Node("sr0");
  EXPECT_TRUE(drives.DriverPresent());
  // The first listed drive, sr1, has no device node yet, so there is no drive even though dev/sr0
  // exists; the next drive is not tried.
  EXPECT_EQ(drives.FirstDrive(), std::nullopt);
  Node("sr1");
  EXPECT_EQ(drives.FirstDrive(), "sr1");
}

TEST_F(ProcCdromDrivesTest, OnlyAMountOfTheDriveItselfMakesItReady) {
  Info(kTwoDrives);
  Node("sr0");
  Node("sr1");
  Mounts(
      "proc /proc proc rw 0 0\n/dev/sr0 /media/other iso9660 ro 0 0\n"
      "/dev/sr10 /media/tenth iso9660 ro 0 0\n");
  // Mounts of sr0 and sr10 must not count for sr1, so the source has to name the device exactly,
  // not by prefix.
  EXPECT_FALSE(drives.IsReady("sr1"));
  Mounts("/dev/sr1 /media/user/My\\040Disc iso9660 ro 0 0\n/dev/sr1 /mnt/again iso9660 ro 0 0\n");
  // Of two mounts of sr1, the first gives the root, with \040 decoded to a blank.
  EXPECT_TRUE(drives.IsReady("sr1"));
  EXPECT_EQ(drives.Root("sr1"), "/media/user/My Disc");
}

TEST_F(ProcCdromDrivesTest, MountThroughAnotherNameOfTheDevice) {
  Info(kTwoDrives);
  Node("sr1");
  // A mount through a link that points at the device node also counts for the drive.
  fs::create_symlink("sr1", system.path() / "dev/cdrom");
  Mounts("/dev/cdrom /media/cdrom iso9660 ro 0 0\n");
  EXPECT_TRUE(drives.IsReady("sr1"));
  EXPECT_EQ(drives.Root("sr1"), "/media/cdrom");
}

TEST(ParseMountTable, DecodesTheKernelsEscapes) {
  // Three-digit octal escapes are decoded: \011 is a tab, \134 a backslash and \012 a newline. The
  // two-digit \04 stays as written, and the blank line gives no entry.
  std::istringstream table(
      "/dev/sr0 /media/a\\011b\\134c\\012d iso9660 ro 0 0\n"
      "/dev/sr1 /media/end\\04 udf ro 0 0\n"
      "\n");
  const std::vector<MountEntry> entries = ParseMountTable(table);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].source, "/dev/sr0");
  EXPECT_EQ(entries[0].mount_point, "/media/a\tb\\c\nd");
  EXPECT_EQ(entries[1].mount_point, "/media/end\\04");
}

}  // namespace
}  // namespace autodisc
