#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vix::test {

// dBase tables and FoxPro memo files built byte by byte.

struct DbfFieldSpec {
  std::string name;
  char type;
  std::uint8_t length;
};

inline void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

inline void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (count - 1 - i)));
}

// A table's header and field list up to its terminator. The header's
// header and record lengths are written as a real table has them.
inline std::string DbfHead(std::uint32_t records, const std::vector<DbfFieldSpec>& fields,
                           char version = 0x03) {
  std::string bytes(32, '\0');
  bytes[0] = version;
  bytes[1] = 97;  // last update 1997-03-15
  bytes[2] = 3;
  bytes[3] = 15;
  PutLittleEndian(bytes, 4, records, 4);
  std::uint32_t record_length = 1;
  for (const DbfFieldSpec& field : fields) {
    std::string descriptor(32, '\0');
    descriptor.replace(0, std::min<std::size_t>(field.name.size(), 11), field.name, 0, 11);
    descriptor[11] = field.type;
    descriptor[16] = static_cast<char>(field.length);
    bytes += descriptor;
    record_length += field.length;
  }
  bytes += '\x0D';
  PutLittleEndian(bytes, 8, static_cast<std::uint32_t>(bytes.size()), 2);
  PutLittleEndian(bytes, 10, record_length, 2);
  return bytes;
}

// One record: the deletion flag (' ' or '*') and the field values padded
// with blanks to their lengths.
inline std::string DbfRecord(const std::vector<DbfFieldSpec>& fields,
                             const std::vector<std::string>& values, char flag = ' ') {
  std::string bytes(1, flag);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::string value = values[i].substr(0, fields[i].length);
    value.resize(fields[i].length, ' ');
    bytes += value;
  }
  return bytes;
}

// A memo file with its 512-byte header and one text block per memo, each
// in the blocks after the one before; `first_block` numbers the first.
struct MemoFile {
  std::string bytes;
  std::vector<std::uint32_t> blocks;  // the block number of each memo
};

inline MemoFile FptFile(const std::vector<std::string>& memos, std::uint16_t block_size = 64) {
  MemoFile memo{std::string(512, '\0'), {}};
  PutBigEndian(memo.bytes, 6, block_size, 2);
  for (const std::string& text : memos) {
    const std::uint32_t block = static_cast<std::uint32_t>(memo.bytes.size() / block_size);
    std::string header(8, '\0');
    PutBigEndian(header, 0, 1, 4);
    PutBigEndian(header, 4, static_cast<std::uint32_t>(text.size()), 4);
    memo.bytes += header + text;
    memo.bytes.resize((memo.bytes.size() + block_size - 1) / block_size * block_size, '\0');
    memo.blocks.push_back(block);
  }
  PutBigEndian(memo.bytes, 0, static_cast<std::uint32_t>(memo.bytes.size() / block_size), 4);
  return memo;
}

// A table of `count` people with a memo each, and its memo file: the
// benchmark's and the fuzzer's sample.
struct SampleTable {
  std::string dbf;
  std::string fpt;
};

inline SampleTable PeopleTable(int count) {
  const std::vector<DbfFieldSpec> fields = {{"JMENO", 'C', 20},
                                            {"NAROZEN", 'D', 8},
                                            {"VEK", 'N', 3},
                                            {"CLEN", 'L', 1},
                                            {"POZNAMKA", 'M', 10}};
  std::vector<std::string> memos;
  for (int i = 0; i < count; ++i)
    memos.push_back("Poznámka číslo " + std::to_string(i) + std::string(40 + i % 50, '.'));
  const MemoFile memo = FptFile(memos);
  SampleTable table{DbfHead(static_cast<std::uint32_t>(count), fields, '\xF5'), memo.bytes};
  for (int i = 0; i < count; ++i) {
    table.dbf += DbfRecord(
        fields, {"  Osoba " + std::to_string(i) + "  ", "19970315", std::to_string(20 + i % 60),
                 i % 2 ? "T" : "F", std::to_string(memo.blocks[i])});
  }
  table.dbf += '\x1A';
  return table;
}

}  // namespace vix::test
