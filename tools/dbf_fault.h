#pragma once
#include <string_view>

namespace vix {

// Why a dBase table or its memo file could not be read. Every fault ends
// the import with its message (UTF-8).
enum class DbfFault {
  kTableNotOpened,   // the table file does not open
  kMemoUnreadable,   // the memo file is shorter than its header
  kTableUnreadable,  // the table ends inside its header, field list or a record
  kNoRecords,        // the header counts no records
  kMemoRequired,     // a memo field, and no memo file beside the table
  kBadTable,         // a field of an unknown type, or too many fields
  kBadMemoBlock,     // a memo block outside the memo file, or not of text
  kBadMemo,          // a memo text running past the end of the memo file
  kBadRecordNumber,  // a record number outside the table (a caller's fault)
};

std::string_view DbfFaultMessage(DbfFault fault);

}  // namespace vix
