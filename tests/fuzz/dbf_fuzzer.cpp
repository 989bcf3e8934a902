/*
 * libFuzzer entry point: hands each input to FuzzDbf as raw bytes and always returns 0.
 */
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vix::fuzz::FuzzDbf({reinterpret_cast<const char*>(data), size});
  return 0;
}
