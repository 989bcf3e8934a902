#include <cstdlib>
#include <filesystem>

#include "core/launcher.h"
#include "platform/linux/proc_cdrom_drives.h"
#include "platform/linux/spawn_program_starter.h"
#include "platform/qt/message_box_display.h"

namespace {

// The tests build a second copy of the program that finds proc/ and dev/ below a directory they
// prepare; the shipped program always reads the system's own.
std::filesystem::path SystemRoot() {
#ifdef AUTODISC_TEST_SYSTEM_ROOT
  if (const char* root = std::getenv("AUTODISC_TEST_SYSTEM_ROOT")) return root;
#endif
  return "/";
}

}  // namespace

// The program takes no arguments and always ends with status 0, whatever happened.
int main() {
  const autodisc::ProcCdromDrives drives(SystemRoot());
  autodisc::SpawnProgramStarter starter;
  autodisc::MessageBoxDisplay display;
  autodisc::RunAutodisc(drives, starter, display);
  return EXIT_SUCCESS;
}
