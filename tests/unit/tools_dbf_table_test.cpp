/*
 * Tests reading dBASE tables and FoxPro memo files. MemoryDbf wraps byte strings in in-memory
 * readers. It reads the memo header first, then builds the table with a pointer to the memo so
 * memo fields can be resolved. The cases cover field layout and padded values, memo blocks,
 * malformed headers with their own fault, skipped descriptors, and DbfFile finding its files from
 * names in any letter case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/posix_file_system.h"
#include "tests/unit/dbf_fixtures.h"
#include "tests/unit/memory_file_bytes.h"
#include "tests/unit/temp_dir.h"
#include "tools/dbf_file.h"
#include "tools/dbf_memo.h"
#include "tools/dbf_table.h"

namespace vix {
namespace {

using test::DbfFieldSpec;
using test::DbfHead;
using test::DbfRecord;
using test::FptFile;
using test::PutBigEndian;
using test::PutLittleEndian;

// A table and memo file read from memory, as the import reads them.
struct MemoryDbf {
  std::string dbf;
  std::optional<std::string> fpt;
  // Constructed from dbf. Members initialise in declaration order, so dbf must stay declared above
  // this line.
  test::MemoryFileBytes dbf_bytes{dbf};
  std::optional<test::MemoryFileBytes> fpt_bytes;
  // Declared before table, so it is destroyed after it; the table keeps a pointer to it.
  std::optional<DbfMemo> memo;
  std::optional<DbfTable> table;

  MemoryDbf(std::string dbf_in, std::optional<std::string> fpt_in)
      : dbf(std::move(dbf_in)), fpt(std::move(fpt_in)) {}

  // A memo fault returns before the table is built, leaving table empty. nullopt means both
  // opened.
  std::optional<DbfFault> Open() {
    if (fpt) {
      fpt_bytes.emplace(*fpt);
      memo.emplace(*fpt_bytes, fpt->size());
      if (auto fault = memo->ReadHeader()) return fault;
    }
    // Without a memo file the table gets nullptr, and a memo field then fails with kMemoRequired.
    table.emplace(dbf_bytes, dbf.size(), memo ? &*memo : nullptr);
    return table->ReadStructure();
  }

  std::vector<std::string> Record(std::uint32_t k) {
    std::vector<std::string> values;
    // EXPECT rather than ASSERT, because the helper returns a value; on failure it logs the record
    // number and returns whatever was filled.
    EXPECT_EQ(table->ReadRecord(k, values), std::nullopt) << "record " << k;
    return values;
  }
};

// Widths 10+8+3+1, so each record holds 22 bytes of field data.
const std::vector<DbfFieldSpec> kPeople = {
    {"JMENO", 'C', 10}, {"NAROZEN", 'D', 8}, {"VEK", 'N', 3}, {"CLEN", 'L', 1}};

TEST(DbfTable, ReadsDbaseThreeFieldsAndRecordsDeletedOnesToo) {
  std::string dbf = DbfHead(2, kPeople) + DbfRecord(kPeople, {" Eva ", "19970315", "30", "T"}) +
                    DbfRecord(kPeople, {"Petr", "", "4", "F"}, '*') + "\x1A";
  MemoryDbf file(dbf, std::nullopt);
  ASSERT_EQ(file.Open(), std::nullopt);
  EXPECT_EQ(file.table->RecordCount(), 2u);
  // Each offset is the sum of the earlier widths: 0, 10, 10+8=18, 18+3=21.
  const std::vector<DbfField> fields = {
      {"JMENO", 'C', 10, 0}, {"NAROZEN", 'D', 8, 10}, {"VEK", 'N', 3, 18}, {"CLEN", 'L', 1, 21}};
  EXPECT_EQ(file.table->Fields(), fields);
  // Values keep their width: " Eva " stays untrimmed in 10 characters, and "30" becomes "30 ".
  EXPECT_EQ(file.Record(1), (std::vector<std::string>{" Eva      ", "19970315", "30 ", "T"}));
  // Record 2 was written with the '*' mark and still reads normally.
  EXPECT_EQ(file.Record(2), (std::vector<std::string>{"Petr      ", "        ", "4  ", "F"}));
  std::vector<std::string> values;
  // Record numbers run from 1 to RecordCount(), so 0 and 3 both fail.
  EXPECT_EQ(file.table->ReadRecord(0, values), DbfFault::kBadRecordNumber);
  EXPECT_EQ(file.table->ReadRecord(3, values), DbfFault::kBadRecordNumber);
}

TEST(DbfTable, ReadsFoxProMemosAndCutsValuesAtNul) {
  const std::vector<DbfFieldSpec> fields = {{"KOD", 'C', 4}, {"TEXT", 'M', 10}};
  const test::MemoFile fpt = FptFile({"první", std::string(300, 'x'), ""}, 32);
  std::string dbf = DbfHead(4, fields, '\xF5') +
                    DbfRecord(fields, {"a", "   " + std::to_string(fpt.blocks[0])}) +
                    DbfRecord(fields, {std::string("b\0c", 3), std::to_string(fpt.blocks[1])}) +
                    DbfRecord(fields, {"", "0"}) +  // block 0: an empty memo
                    DbfRecord(fields, {"", std::to_string(fpt.blocks[2])});
  MemoryDbf file(dbf, fpt.bytes);
  ASSERT_EQ(file.Open(), std::nullopt);
  EXPECT_EQ(file.memo->BlockSize(), 32);
  EXPECT_EQ(file.Record(1), (std::vector<std::string>{"a   ", "první"}));
  EXPECT_EQ(file.Record(2)[1], std::string(300, 'x'));
  EXPECT_EQ(file.Record(2)[0], "b");
  EXPECT_EQ(file.Record(3), (std::vector<std::string>{"    ", ""}));
  EXPECT_EQ(file.Record(4)[1], "");
}

// A record count taken at its word, a header's own lengths and every
// descriptor and memo block is checked against the bytes there are.
TEST(DbfTable, HostileHeadersGiveTheirFaultNeverAReadPastTheEnd) {
  const std::vector<DbfFieldSpec> memo_fields = {{"M", 'M', 10}};
  const test::MemoFile fpt = FptFile({"abc"});
  const std::string good = DbfHead(1, kPeople) + DbfRecord(kPeople, {"x", "", "", ""});
  // Overwrites count little-endian bytes at offset at, in a copy of the header.
  auto with = [](std::string bytes, std::size_t at, std::uint32_t value, int count) {
    PutLittleEndian(bytes, at, value, count);
    return bytes;
  };
  auto memo_with = [&](std::size_t at, std::uint32_t value) {
    std::string bytes = fpt.bytes;
    // Writes a big-endian word into the first memo block. The cases use +0 for its type word and
    // +4 for its length.
    PutBigEndian(bytes, fpt.blocks[0] * 64 + at, value, 4);
    return bytes;
  };
  auto fields = [](int count) {
    return std::vector<DbfFieldSpec>(static_cast<std::size_t>(count), {"F", 'C', 1});
  };
  const std::string memo_table =
      DbfHead(1, memo_fields) + DbfRecord(memo_fields, {std::to_string(fpt.blocks[0])});
  struct Case {
    const char* what;
    std::string dbf;
    std::optional<std::string> fpt;
    std::optional<DbfFault> at_open;
    std::optional<DbfFault> at_record_1;
  };
  // The cut lengths assume a 32-byte table header and 32-byte descriptors. For the memo, the first
  // block starts at byte 512 and its text at +8. So 512+8+3 holds all of "abc", and +2 stops one
  // byte short.
  const Case cases[] = {
      {"empty file", "", {}, DbfFault::kTableUnreadable, {}},
      {"short header", good.substr(0, 31), {}, DbfFault::kTableUnreadable, {}},
      {"no records", with(good, 4, 0, 4), {}, DbfFault::kNoRecords, {}},
      {"field list without terminator",
       good.substr(0, 32 + 32 * 4),
       {},
       DbfFault::kTableUnreadable,
       {}},
      {"descriptor cut short", good.substr(0, 32 + 20), {}, DbfFault::kTableUnreadable, {}},
      {"header length beyond the file", with(good, 8, 0xFFFF, 2), {}, {}, {}},
      {"record length huge", with(good, 10, 0xFFFF, 2), {}, {}, {}},
      {"record length zero", with(good, 10, 0, 2), {}, {}, {}},
      {"record cut short", good.substr(0, good.size() - 1), {}, {}, DbfFault::kTableUnreadable},
      {"terminator is the last byte", DbfHead(1, {}) + " ", {}, {}, {}},
      {"records beyond the file", with(good, 4, 0xFFFFFFFF, 4), {}, {}, {}},
      {"unknown field type", DbfHead(1, {{"X", 'X', 1}}) + "  ", {}, DbfFault::kBadTable, {}},
      {"51 fields", DbfHead(1, fields(51)) + std::string(52, ' '), {}, {}, {}},
      {"52 fields", DbfHead(1, fields(52)) + std::string(53, ' '), {}, DbfFault::kBadTable, {}},
      {"memo field without memo file", memo_table, {}, DbfFault::kMemoRequired, {}},
      {"memo file shorter than its header", memo_table, "1234567", DbfFault::kMemoUnreadable, {}},
      {"memo block beyond the memo file",
       memo_table,
       fpt.bytes.substr(0, 512 + 4),
       {},
       DbfFault::kBadMemoBlock},
      {"memo block not of text", memo_table, memo_with(0, 0), {}, DbfFault::kBadMemoBlock},
      {"memo length huge", memo_table, memo_with(4, 0xFFFFFFFF), {}, DbfFault::kBadMemo},
      {"memo length one beyond the end",
       memo_table,
       fpt.bytes.substr(0, 512 + 8 + 2),
       {},
       DbfFault::kBadMemo},
      {"memo length up to the end", memo_table, fpt.bytes.substr(0, 512 + 8 + 3), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryDbf file(c.dbf, c.fpt);
    // SCOPED_TRACE names the case; a wrong open result ends the whole loop.
    ASSERT_EQ(file.Open(), c.at_open);
    if (c.at_open) continue;
    std::vector<std::string> values;
    EXPECT_EQ(file.table->ReadRecord(1, values), c.at_record_1);
    // With a record count larger than the bytes hold, record 2 must fail rather than read past the
    // end.
    if (file.table->RecordCount() > 1) {
      EXPECT_EQ(file.table->ReadRecord(2, values), DbfFault::kTableUnreadable);
    }
  }
}

TEST(DbfTable, PassesOverDescriptorsBelowTheTerminator) {
  std::string dbf = DbfHead(1, {{"A", 'C', 2}, {"B", 'C', 2}});
  // A zero first byte in the first descriptor. The 3-byte record is then one leading byte plus B's
  // two bytes.
  dbf[32] = '\0';  // field A is passed over; its bytes are not in the record
  dbf += " xy";
  MemoryDbf file(dbf, std::nullopt);
  ASSERT_EQ(file.Open(), std::nullopt);
  ASSERT_EQ(file.table->Fields().size(), 1u);
  EXPECT_EQ(file.Record(1), std::vector<std::string>{"xy"});
}

TEST(DbfFile, FindsTheTableAndItsMemoWhateverTheCaseOfTheirNames) {
  test::TempDir dir;
  const std::vector<DbfFieldSpec> fields = {{"M", 'M', 10}};
  const test::MemoFile fpt = FptFile({"poznámka"});
  dir.Write("ADRESY.DBF", DbfHead(1, fields) + DbfRecord(fields, {std::to_string(fpt.blocks[0])}));
  // The table name is upper case and the memo name mixed case; the third path has no extension at
  // all.
  dir.Write("adresy.Fpt", fpt.bytes);
  for (const std::string& path :
       {dir.Path("ADRESY.DBF"), dir.Path("adresy.dbf"), dir.Path("Adresy")}) {
    SCOPED_TRACE(path);
    DbfFile file;
    ASSERT_EQ(file.Open(PosixFileSystem(), path), std::nullopt);
    std::vector<std::string> values;
    ASSERT_EQ(file.table().ReadRecord(1, values), std::nullopt);
    EXPECT_EQ(values[0], "poznámka");
  }
  DbfFile missing;
  // A missing file and a directory both give kTableNotOpened.
  EXPECT_EQ(missing.Open(PosixFileSystem(), dir.Path("jine.dbf")), DbfFault::kTableNotOpened);
  DbfFile directory;
  EXPECT_EQ(directory.Open(PosixFileSystem(), dir.Path("")), DbfFault::kTableNotOpened);
}

}  // namespace
}  // namespace vix
