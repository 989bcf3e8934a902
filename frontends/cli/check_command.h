#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "frontends/cli/exit_status.h"

namespace vix {

// vix --check PATH...: runs the document check on each file, and on the
// .htm and .html files under each directory (in name order), and writes a
// line "FILE:LINE: message" to `out` for every problem found, in the
// program's words. A file that cannot be read whole is reported on `err`
// ("vix: " and the program's message); what could be read is checked all
// the same. Returns kExitOk when every file is clean, kExitProblems when a
// problem was found, kExitTrouble when a file could not be read whole.
int RunCheck(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);

}  // namespace vix
