#pragma once

namespace vix {

// `vix --batch SCRIPT [FILE]`: runs the script and returns the exit status
// (0 ran to its end, 2 a fault in the script, 1 an internal failure).
int RunBatch(const char* script_path, const char* file);
// Wrong arguments after --batch: prints the usage and returns 2.
int BatchUsageError();

}  // namespace vix
