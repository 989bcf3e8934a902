/*
 * Reads the free memory by scanning /proc/meminfo for its MemAvailable line, and on x86 builds the
 * processor vendor from CPUID leaf 0. Each falls back to its empty value, 0 kB or an empty text,
 * when the file, the line or the instruction is unavailable or the build is not x86.
 */
#include "platform/machine_facts.h"

#include <fstream>
#include <sstream>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>

#include <cstring>
#endif

namespace vix {
namespace {

std::uint64_t AvailableMemoryKb() {
  std::ifstream meminfo("/proc/meminfo");
  for (std::string line; std::getline(meminfo, line);) {
    std::istringstream fields(line);
    std::string key;
    std::uint64_t kb = 0;
    if (fields >> key >> kb && key == "MemAvailable:") return kb;
  }
  return 0;
}

std::string ProcessorVendor() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(0, &eax, &ebx, &ecx, &edx)) return {};
  char vendor[12];
  std::memcpy(vendor, &ebx, 4);  // the vendor text is EBX, EDX, ECX
  std::memcpy(vendor + 4, &edx, 4);
  std::memcpy(vendor + 8, &ecx, 4);
  return std::string(vendor, sizeof vendor);
#else
  return {};
#endif
}

}  // namespace

MachineFacts ReadMachineFacts() { return {AvailableMemoryKb(), ProcessorVendor()}; }

}  // namespace vix
