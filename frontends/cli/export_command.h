#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

#include "frontends/cli/exit_status.h"

namespace vix {

// Where --export writes without -o: the input's name with its extension
// replaced by ".txt" (page.htm -> page.txt), beside it.
std::string DefaultExportPath(std::string_view input);

// vix --export FILE [-o OUT]: writes the plain-text export of FILE, as the
// export command makes it, to `output` ("" for DefaultExportPath), replacing
// an existing file. Messages go to `err` ("vix: " and the program's words).
// Returns kExitOk when the text was written whole, kExitProblems when the
// export failed, kExitTrouble when FILE cannot be read whole or the output
// would replace FILE itself.
int RunExport(const std::string& input, const std::string& output, std::ostream& err);

}  // namespace vix
