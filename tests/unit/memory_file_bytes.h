/*
 * A FileBytes over bytes it does not own, so the caller must keep them alive. A read copies up to
 * `size` bytes from `offset` and returns how many it copied, or zero at or past the end.
 */
#pragma once
#include <algorithm>
#include <cstring>
#include <string_view>

#include "tools/file_bytes.h"

namespace vix::test {

// A picture file held in memory.
class MemoryFileBytes : public FileBytes {
 public:
  explicit MemoryFileBytes(std::string_view bytes) : bytes_(bytes) {}

  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) override {
    if (offset >= bytes_.size()) return 0;
    const std::size_t n = std::min<std::size_t>(size, bytes_.size() - offset);
    std::memcpy(buffer, bytes_.data() + offset, n);
    return n;
  }

 private:
  std::string_view bytes_;
};

}  // namespace vix::test
