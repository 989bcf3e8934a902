#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace autodisc {

// Splits a command line into arguments: blanks and tabs separate them except inside double
// quotes; the quotes themselves are dropped ("a b"c is one argument, "" an empty one); a quote
// left open runs to the end of the line. Backslashes are ordinary characters, as in DOS paths.
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace autodisc
