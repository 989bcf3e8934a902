#include "platform/linux/windows_programs.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "core/ascii_case.h"
#include "core/command_line.h"
#include "platform/linux/program_search.h"

namespace autodisc {

namespace {

struct WindowsProgram {
  std::string_view name;                    // matched without regard to case
  std::vector<std::string_view> stand_ins;  // command lines, tried in order
};

// To support another Linux program, add its command line to the row; to map another Windows
// program, add a row.
const std::vector<WindowsProgram> kWindowsPrograms = {
    {"CDPLAYER", {"kscd", "vlc cdda://", "mpv --player-operation-mode=pseudo-gui cdda://"}},
};

std::optional<std::vector<std::string>> FirstInstalledStandIn(const WindowsProgram& program) {
  for (const std::string_view stand_in : program.stand_ins) {
    std::vector<std::string> arguments = SplitCommandLine(stand_in);
    if (const auto installed = FindOnPath(arguments.front())) {
      arguments.front() = installed->string();
      return arguments;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> SubstituteWindowsProgram(
    std::vector<std::string> arguments) {
  if (arguments.empty()) return arguments;
  const auto program = std::ranges::find_if(kWindowsPrograms, [&](const WindowsProgram& row) {
    return EqualsIgnoringCase(arguments.front(), row.name);
  });
  if (program == kWindowsPrograms.end()) return arguments;
  std::optional<std::vector<std::string>> substituted = FirstInstalledStandIn(*program);
  if (substituted) substituted->insert(substituted->end(), arguments.begin() + 1, arguments.end());
  return substituted;
}

}  // namespace autodisc
