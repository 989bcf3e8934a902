/*
 * Builds the processor and mode text; an empty vendor string makes the processor part "?".
 */
#include "tools/system_text.h"

namespace vix {

std::string CpuAndModeText(const MachineFacts& machine) {
  const std::string cpu =
      machine.processor_vendor.empty() ? "?" : "i586+ (" + machine.processor_vendor + ") s FPU";
  return "CPU: " + cpu + "\r\nWindows Mode: ?";
}

}  // namespace vix
