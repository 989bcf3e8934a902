#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace autodisc {

// The system's view of its CD-ROM drives. A drive is named by whatever the system uses to tell
// drives apart (a device name on Linux).
class CdromDrives {
 public:
  virtual ~CdromDrives() = default;

  // True when the system reports at least one CD-ROM drive.
  virtual bool DriverPresent() const = 0;
  // The first drive the system reports, or nothing when that drive cannot be reached.
  virtual std::optional<std::string> FirstDrive() const = 0;
  // True when the drive holds a disc that can be read.
  virtual bool IsReady(const std::string& drive) const = 0;
  // The root directory of the disc in a ready drive.
  virtual std::filesystem::path Root(const std::string& drive) const = 0;
};

}  // namespace autodisc
