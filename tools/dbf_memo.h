#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/dbf_fault.h"

namespace vix {

class FileBytes;

// A FoxPro memo file (.fpt): an 8-byte header whose bytes 6-7 hold the
// block size (big-endian), then memo blocks, each an 8-byte block header
// (byte 3 is 1 for text, bytes 4-7 the text length, big-endian) and the
// text. Every block and text is checked against the file's real size
// before it is read, so a lying field or block never reads past the end
// nor allocates more than the file holds.
class DbfMemo {
 public:
  DbfMemo(FileBytes& bytes, std::uint64_t size) : bytes_(bytes), size_(size) {}

  // Reads the header.
  std::optional<DbfFault> ReadHeader();
  std::uint16_t BlockSize() const { return block_size_; }

  // The memo a memo field points at: its text is a block number in decimal
  // (leading blanks allowed, anything unreadable counts as 0). A block that
  // would start within the first 512 bytes (the header's room) is an empty
  // memo and the file is not touched.
  std::optional<DbfFault> Read(std::string_view field_text, std::string& memo) const;

 private:
  FileBytes& bytes_;
  std::uint64_t size_;
  std::uint16_t block_size_ = 0;
};

}  // namespace vix
