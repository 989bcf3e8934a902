#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vix {

// A file read at any offset: the picture header walks jump from block to
// block, and the DBF reader from record to record, without reading what lies
// between.
class FileBytes {
 public:
  virtual ~FileBytes() = default;
  // Copies up to `size` bytes from `offset` into `buffer` and returns how
  // many; fewer at the end of the file or after a read error.
  virtual std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) = 0;
};

// Opens a file for reading; nothing when it cannot be opened. Callers make
// sure first that `path` names a regular file: opening a FIFO waits for a
// writer.
std::unique_ptr<FileBytes> OpenFileBytes(const std::string& path);

}  // namespace vix
