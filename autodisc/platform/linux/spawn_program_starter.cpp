/*
 * Runs a disc's command line as a detached process. The line is split into arguments, and a
 * Windows program name may be swapped for an installed Linux program. The first argument is then
 * resolved to a path, and posix_spawn starts it with the launcher's environment. The child starts
 * a new session and enters the working directory before exec, and no code here waits for it.
 */
#include "platform/linux/spawn_program_starter.h"

#include <spawn.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "platform/linux/program_search.h"
#include "platform/linux/windows_programs.h"

extern char** environ;

namespace autodisc {

namespace fs = std::filesystem;

namespace {

// True when the program was executed; a program that cannot be executed is reported by
// posix_spawn itself.
bool SpawnDetached(const fs::path& program, const std::vector<std::string>& arguments,
                   const fs::path& working_directory) {
  // argv points into the strings of arguments, so arguments must outlive the posix_spawn call; the
  // final null ends the list.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!working_directory.empty()) {
    // An empty working directory leaves the child in the launcher's own current directory, as a
    // CDPLAYER start with an empty path expects.
    posix_spawn_file_actions_addchdir_np(&actions, working_directory.c_str());
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // POSIX_SPAWN_SETSID makes the child leader of a new session, so it is not tied to the
  // launcher's terminal session.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  pid_t child = 0;
  const int result =
      posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);

  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return result == 0;
}

}  // namespace

bool SpawnProgramStarter::WinExec(std::string_view command_line,
                                  const fs::path& working_directory) {
  const std::optional<std::vector<std::string>> arguments =
      SubstituteWindowsProgram(SplitCommandLine(command_line));
  if (!arguments || arguments->empty()) return false;
  const std::optional<fs::path> program = LocateProgram(arguments->front(), working_directory);
  return program && SpawnDetached(*program, *arguments, working_directory);
}

}  // namespace autodisc
