/*
 * Answers the CdromDrives questions from files below system_root_, rereading the CD-ROM table and
 * the mount table on each call, so nothing is cached between calls. A drive is ready, and has a
 * root, only while some mount entry's source is that drive's device node.
 */
#include "platform/linux/proc_cdrom_drives.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "platform/linux/cdrom_info.h"
#include "platform/linux/mount_table.h"

namespace autodisc {

namespace fs = std::filesystem;

ProcCdromDrives::ProcCdromDrives(fs::path system_root) : system_root_(std::move(system_root)) {}

bool ProcCdromDrives::DriverPresent() const { return !DriveNames().empty(); }

std::optional<std::string> ProcCdromDrives::FirstDrive() const {
  const std::vector<std::string> names = DriveNames();
  std::error_code error;
  // A drive the kernel lists but that has no node under dev/ is treated as unreachable.
  if (names.empty() || !fs::exists(DeviceNode(names.front()), error)) return std::nullopt;
  return names.front();
}

bool ProcCdromDrives::IsReady(const std::string& drive) const {
  return MountPoint(drive).has_value();
}

fs::path ProcCdromDrives::Root(const std::string& drive) const {
  // An empty path when the drive has no mount entry.
  return MountPoint(drive).value_or(fs::path());
}

std::vector<std::string> ProcCdromDrives::DriveNames() const {
  std::ifstream info(system_root_ / "proc/sys/dev/cdrom/info");
  return ParseCdromDriveNames(info);
}

fs::path ProcCdromDrives::DeviceNode(const std::string& drive) const {
  return system_root_ / "dev" / drive;
}

// A drive is usually mounted by its node's name; another name for the same node (a /dev/cdrom
// link, a /dev/disk/by-label entry) counts as well.
bool ProcCdromDrives::IsDrive(std::string_view mount_source, const std::string& drive) const {
  if (mount_source == "/dev/" + drive) return true;
  // Sources such as tmpfs or proc are no paths and never match; an absolute source is looked up
  // below system_root_, and an error from equivalent counts as no match.
  if (!mount_source.starts_with('/')) return false;
  std::error_code error;
  return fs::equivalent(system_root_ / mount_source.substr(1), DeviceNode(drive), error);
}

std::optional<fs::path> ProcCdromDrives::MountPoint(const std::string& drive) const {
  std::ifstream mounts(system_root_ / "proc/self/mounts");
  for (const MountEntry& entry : ParseMountTable(mounts)) {
    // The first matching entry in table order gives the mount point.
    if (IsDrive(entry.source, drive)) return entry.mount_point;
  }
  return std::nullopt;
}

}  // namespace autodisc
