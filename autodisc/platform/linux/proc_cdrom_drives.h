#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cdrom_drives.h"

namespace autodisc {

// CD-ROM drives as the Linux kernel reports them: the drives of /proc/sys/dev/cdrom/info, their
// device nodes in /dev, and their mounts in /proc/self/mounts. A drive is ready when its disc is
// mounted (a mount implies a medium in the drive), and the first mount point is the disc root.
class ProcCdromDrives : public CdromDrives {
 public:
  // system_root is the directory holding proc/ and dev/: "/" on a running system.
  explicit ProcCdromDrives(std::filesystem::path system_root);

  bool DriverPresent() const override;
  // The first listed drive, when it has a device node.
  std::optional<std::string> FirstDrive() const override;
  bool IsReady(const std::string& drive) const override;
  std::filesystem::path Root(const std::string& drive) const override;

 private:
  std::vector<std::string> DriveNames() const;
  std::filesystem::path DeviceNode(const std::string& drive) const;
  bool IsDrive(std::string_view mount_source, const std::string& drive) const;
  std::optional<std::filesystem::path> MountPoint(const std::string& drive) const;

  std::filesystem::path system_root_;
};

}  // namespace autodisc
