#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/dbf_fault.h"

namespace vix {

class DbfMemo;
class FileBytes;

// One column of a table as its field descriptor gives it.
struct DbfField {
  std::string name;  // cp1250, up to the first NUL of its 11 bytes
  char type = 'C';   // C, D, L, N or M (memo)
  std::uint8_t length = 0;
  std::uint16_t offset = 0;  // within a record's field data, the deletion flag not counted

  bool operator==(const DbfField&) const = default;
};

// A dBase III or FoxPro table (.dbf): a 32-byte header whose bytes 4-7
// count the records, 32-byte field descriptors ended by a 0x0D byte, then
// the records, each a deletion flag and the fields in descriptor order.
// The header's own header and record lengths are not trusted: records
// follow the terminator byte and are as long as their fields. Every read
// is checked against the file's real size first, so a lying header never
// reads past the end, allocates more than one record or loops.
class DbfTable {
 public:
  static constexpr std::size_t kMaxFields = 51;

  // `memo` is the table's memo file, null when it has none.
  DbfTable(FileBytes& bytes, std::uint64_t size, const DbfMemo* memo)
      : bytes_(bytes), size_(size), memo_(memo) {}

  // Reads the header and the field descriptors.
  std::optional<DbfFault> ReadStructure();
  const std::vector<DbfField>& Fields() const { return fields_; }
  std::uint32_t RecordCount() const { return record_count_; }

  // Reads record `k` (1 ≤ k ≤ RecordCount()), deleted or not, as one value
  // per field: the field's bytes up to a NUL, blanks included, or for a
  // memo field the memo's text. A record beyond the end of the file (the
  // header promised more than there is) is kTableUnreadable.
  std::optional<DbfFault> ReadRecord(std::uint32_t k, std::vector<std::string>& values);

 private:
  // One descriptor at `offset`; sets `ended` at the terminator.
  std::optional<DbfFault> ReadDescriptor(std::uint64_t offset, bool& ended);
  std::optional<DbfFault> AddField(const unsigned char* descriptor);

  FileBytes& bytes_;
  std::uint64_t size_;
  const DbfMemo* memo_;
  std::vector<DbfField> fields_;
  std::uint32_t record_count_ = 0;
  std::uint64_t records_offset_ = 0;
  std::size_t field_bytes_ = 0;  // a record's length less its deletion flag
  std::string record_;
};

}  // namespace vix
