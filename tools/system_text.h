#pragma once
#include <string>

#include "platform/machine_facts.h"

namespace vix {

// The processor line and the Windows-mode line of the information message,
// e.g. "CPU: i586+ (GenuineIntel) s FPU\r\nWindows Mode: ?". Every processor
// that identifies itself has a maths unit; the mode has no meaning here.
std::string CpuAndModeText(const MachineFacts& machine);

}  // namespace vix
