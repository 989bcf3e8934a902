#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace autodisc {

// Starts programs the way the launcher's host system does.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;

  // Starts the command line with the working directory (empty: the launcher's own) and does not
  // wait for the program. True when the program started.
  virtual bool WinExec(std::string_view command_line,
                       const std::filesystem::path& working_directory) = 0;
  // The system's version word: major version in the low byte, minor version in the high byte.
  virtual std::uint16_t GetVersion() const = 0;
};

}  // namespace autodisc
