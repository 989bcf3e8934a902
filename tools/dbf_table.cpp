/*
 * Reads a table's structure once and then single records on demand. ReadStructure takes the record
 * count from the header and walks the descriptors through ReadDescriptor, which hands each one
 * that is a field to AddField. Together they set fields_, field_bytes_ and records_offset_, from
 * which ReadRecord finds record k, cuts it into fields and passes memo fields to the DbfMemo.
 */
#include "tools/dbf_table.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "tools/dbf_memo.h"
#include "tools/file_bytes.h"

namespace vix {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kDescriptorSize = 32;
constexpr unsigned char kTerminator = 0x0D;
constexpr std::size_t kNameSize = 11;
constexpr std::string_view kTypes = "CDLNM";

using Descriptor = std::array<unsigned char, kDescriptorSize>;

std::uint32_t LittleEndian32(const unsigned char* bytes) {
  // Byte 3 is widened before its shift, since shifting an int by 24 overflows once that byte
  // reaches 0x80; bytes 10 27 00 00 give 10000.
  return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
         (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::string_view UpToNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace

std::optional<DbfFault> DbfTable::ReadStructure() {
  std::array<unsigned char, kHeaderSize> header{};
  if (size_ < header.size() ||
      bytes_.ReadAt(0, reinterpret_cast<char*>(header.data()), header.size()) != header.size())
    return DbfFault::kTableUnreadable;
  record_count_ = LittleEndian32(&header[4]);
  if (record_count_ == 0) return DbfFault::kNoRecords;

  // Each pass reads 32 bytes or fails, so the walk ends at the file's end.
  std::uint64_t offset = header.size();
  for (bool ended = false; !ended; offset += kDescriptorSize) {
    if (auto fault = ReadDescriptor(offset, ended)) return fault;
    // offset is still the terminator's own here, so the records begin one byte after it.
    if (ended) records_offset_ = offset + 1;
  }
  record_.resize(field_bytes_);
  return std::nullopt;
}

std::optional<DbfFault> DbfTable::ReadDescriptor(std::uint64_t offset, bool& ended) {
  Descriptor descriptor{};
  // The terminator is one byte: a table may end right after it.
  if (offset >= size_ || bytes_.ReadAt(offset, reinterpret_cast<char*>(descriptor.data()), 1) != 1)
    return DbfFault::kTableUnreadable;
  if (descriptor[0] == kTerminator) {
    ended = true;
    return std::nullopt;
  }
  if (size_ - offset < descriptor.size() ||
      bytes_.ReadAt(offset, reinterpret_cast<char*>(descriptor.data()), descriptor.size()) !=
          descriptor.size())
    return DbfFault::kTableUnreadable;
  // Descriptors starting below the terminator are passed over.
  return descriptor[0] > kTerminator ? AddField(descriptor.data()) : std::nullopt;
}

std::optional<DbfFault> DbfTable::AddField(const unsigned char* descriptor) {
  DbfField field;
  field.name = UpToNul({reinterpret_cast<const char*>(descriptor), kNameSize});
  field.type = static_cast<char>(descriptor[11]);
  field.length = descriptor[16];
  // Lengths 10 and 5 give offsets 0 and 10. At most 51 fields of at most 255 bytes keep
  // field_bytes_ at or below 13005, so the offset fits 16 bits.
  field.offset = static_cast<std::uint16_t>(field_bytes_);
  // kMemoRequired is returned before the type check when the table has no memo file.
  if (field.type == 'M' && !memo_) return DbfFault::kMemoRequired;
  if (kTypes.find(field.type) == std::string_view::npos || fields_.size() == kMaxFields)
    return DbfFault::kBadTable;
  field_bytes_ += field.length;
  fields_.push_back(std::move(field));
  return std::nullopt;
}

std::optional<DbfFault> DbfTable::ReadRecord(std::uint32_t k, std::vector<std::string>& values) {
  if (k < 1 || k > record_count_) return DbfFault::kBadRecordNumber;
  const std::uint64_t record_length = field_bytes_ + 1;
  // With the terminator at 96 and fields of 10 and 5, records_offset_ is 97, record 2's flag is at
  // 113 and its field data at 114.
  const std::uint64_t start = records_offset_ + (k - 1) * record_length + 1;
  // Testing start > size_ first keeps size_ - start from wrapping.
  if (start > size_ || size_ - start < field_bytes_ ||
      bytes_.ReadAt(start, record_.data(), record_.size()) != record_.size())
    return DbfFault::kTableUnreadable;

  values.resize(fields_.size());
  const std::string_view record(record_);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const DbfField& field = fields_[i];
    const std::string_view text = UpToNul(record.substr(field.offset, field.length));
    if (field.type != 'M') {
      values[i].assign(text);
    } else if (auto fault = memo_->Read(text, values[i])) {
      return fault;
    }
  }
  return std::nullopt;
}

}  // namespace vix
