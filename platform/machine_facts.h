#pragma once
#include <cstdint>
#include <string>

namespace vix {

// What the program reads of the machine it runs on, for the file and
// system information.
struct MachineFacts {
  std::uint64_t free_memory_kb = 0;
  std::string processor_vendor;  // the processor's vendor text; empty when unknown
};

// MemAvailable of /proc/meminfo and, on x86, the vendor text of the
// processor identification.
MachineFacts ReadMachineFacts();

}  // namespace vix
