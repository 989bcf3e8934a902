#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tools/dbf_fault.h"
#include "tools/dbf_memo.h"
#include "tools/dbf_table.h"
#include "tools/file_bytes.h"

namespace vix {

class FileSystem;

// A table opened from disk together with its memo file: the file of the
// table's name with the extension .fpt, found whatever the case of its
// name (ADRESY.DBF finds adresy.fpt). Without one the table has no memo.
class DbfFile {
 public:
  DbfFile() = default;
  DbfFile(const DbfFile&) = delete;
  DbfFile& operator=(const DbfFile&) = delete;

  // `path` names the table, with or without its .dbf extension. Opens the
  // table, then the memo file, then reads the table's structure.
  std::optional<DbfFault> Open(FileSystem& files, std::string_view path);
  DbfTable& table() { return *table_; }

 private:
  std::unique_ptr<FileBytes> table_bytes_;
  std::unique_ptr<FileBytes> memo_bytes_;
  std::optional<DbfMemo> memo_;
  std::optional<DbfTable> table_;
};

// The regular file `path`, or else the one in its directory whose name
// differs only in case (the first in name order); nothing when neither
// exists.
std::optional<std::string> FindFileIgnoringCase(FileSystem& files, std::string_view path);

}  // namespace vix
