#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/program_starter.h"

namespace autodisc {

// Starts programs directly with posix_spawn, never through a shell, each in a session of its own
// so that it outlives the launcher and its terminal.
class SpawnProgramStarter : public ProgramStarter {
 public:
  bool WinExec(std::string_view command_line,
               const std::filesystem::path& working_directory) override;
  // Windows 95, as 16-bit programs see it (3.95): a system that has a CD player.
  std::uint16_t GetVersion() const override { return 0x5F03; }
};

}  // namespace autodisc
