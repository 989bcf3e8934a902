/*
 * Reads memo texts from an .fpt file. ReadHeader takes the block size as a big-endian 16-bit value
 * from bytes 6 and 7 of the 8-byte header, and it must run before Read, which uses that block
 * size. Read turns a record's field text into a block number and multiplies it by the block size
 * to get an offset. It then checks the 8-byte block header there, whose byte 3 must be 1, and
 * reads as many text bytes as its big-endian length at bytes 4 to 7 gives.
 */
#include "tools/dbf_memo.h"

#include <algorithm>
#include <array>

#include "tools/file_bytes.h"

namespace vix {
namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kBlockHeaderSize = 8;
constexpr std::uint64_t kFirstBlockOffset = 512;
// Caps a block number's digits: any larger number lies beyond every file,
// and the product with a 16-bit block size still fits 64 bits.
constexpr std::int64_t kBlockNumberCap = 1'000'000'000'000;

// The most significant byte comes first: the bytes 0x02 0x00 give 512.
std::uint32_t BigEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

// As the C library's atoi reads it, without its overflow.
std::int64_t BlockNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t number = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    number = std::min(number * 10 + (text[i] - '0'), kBlockNumberCap);
  return negative ? -number : number;
}

}  // namespace

std::optional<DbfFault> DbfMemo::ReadHeader() {
  std::array<unsigned char, kHeaderSize> header{};
  if (size_ < header.size() ||
      bytes_.ReadAt(0, reinterpret_cast<char*>(header.data()), header.size()) != header.size())
    return DbfFault::kMemoUnreadable;
  block_size_ = static_cast<std::uint16_t>(BigEndian(&header[6], 2));
  return std::nullopt;
}

std::optional<DbfFault> DbfMemo::Read(std::string_view field_text, std::string& memo) const {
  memo.clear();
  const std::int64_t block = BlockNumber(field_text);
  // Blank, zero or negative field text means the record has no memo. The result is empty text, not
  // a fault.
  if (block <= 0) return std::nullopt;
  const std::uint64_t offset = static_cast<std::uint64_t>(block) * block_size_;
  // Offsets below 512 fall inside the file's header and also mean no memo; a block size of 0
  // always ends here.
  if (offset < kFirstBlockOffset) return std::nullopt;

  std::array<unsigned char, kBlockHeaderSize> header{};
  // The order of the tests matters: offset > size_ is checked before subtracting, so the unsigned
  // difference cannot wrap around.
  if (offset > size_ || size_ - offset < header.size() ||
      bytes_.ReadAt(offset, reinterpret_cast<char*>(header.data()), header.size()) !=
          header.size() ||
      header[3] != 1)
    return DbfFault::kBadMemoBlock;
  const std::uint64_t length = BigEndian(&header[4], 4);
  // The length is compared with what remains after the block header, which avoids computing offset
  // + length, a sum that could overflow.
  if (length > size_ - offset - header.size()) return DbfFault::kBadMemo;
  memo.resize(static_cast<std::size_t>(length));
  // A short read clears the text, so a caller never sees part of a memo.
  if (bytes_.ReadAt(offset + header.size(), memo.data(), memo.size()) != memo.size()) {
    memo.clear();
    return DbfFault::kBadMemo;
  }
  return std::nullopt;
}

}  // namespace vix
