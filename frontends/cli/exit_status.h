#pragma once

namespace vix {

// Exit statuses of the program's command-line modes.
enum ExitStatus : int {
  kExitOk = 0,
  kExitProblems = 1,  // --check found a problem; --export failed
  kExitTrouble = 2,   // a usage error, no display, a file that cannot be read whole
};

}  // namespace vix
