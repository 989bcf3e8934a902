/*
 * Opens a dBase table and its memo file, each found by its exact name or else by a
 * case-insensitive match in its directory. Only regular files are opened. The memo's header is
 * read before the table's structure, because the table keeps a pointer to the memo.
 */
#include "tools/dbf_file.h"

#include <algorithm>
#include <cctype>

#include "platform/file_system.h"

namespace vix {
namespace {

// Strings of different lengths never compare equal; case folding uses tolower in the current C
// locale.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool EndsIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && SameIgnoringCase(text.substr(text.size() - end.size()), end);
}

struct OpenedFile {
  std::unique_ptr<FileBytes> bytes;
  std::uint64_t size = 0;
};

// A FIFO or device is never opened: reading one could wait for ever.
OpenedFile OpenRegularFile(FileSystem& files, std::string_view path) {
  // The search accepts only regular files, so a FIFO or device never reaches OpenFileBytes.
  const std::optional<std::string> found = FindFileIgnoringCase(files, path);
  if (!found) return {};
  return {OpenFileBytes(*found), files.Stat(*found).size};
}

}  // namespace

std::optional<std::string> FindFileIgnoringCase(FileSystem& files, std::string_view path) {
  if (files.Stat(path).kind == FileKind::Regular) return std::string(path);
  const std::size_t slash = path.rfind('/');
  // The directory keeps its trailing slash so that directory + name joins without adding one. A
  // bare name lists "." and is returned bare.
  const std::string directory(slash == std::string_view::npos ? "." : path.substr(0, slash + 1));
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto entries = files.ListDirectory(directory);
  if (!entries) return std::nullopt;
  std::optional<std::string> first;
  for (const DirectoryEntry& entry : *entries) {
    if (entry.kind != FileKind::Regular || !SameIgnoringCase(entry.name, name)) continue;
    // Among case variants the smallest in byte order wins: ADRESY.FPT comes before adresy.fpt
    // because 'A' < 'a'.
    if (!first || entry.name < *first) first = entry.name;
  }
  if (!first) return std::nullopt;
  return slash == std::string_view::npos ? *first : directory + *first;
}

std::optional<DbfFault> DbfFile::Open(FileSystem& files, std::string_view path) {
  const bool named_with_extension = EndsIgnoringCase(path, ".dbf");
  // "ADRESY.DBF" gives the base "ADRESY", and the memo is looked for as "ADRESY.fpt" and matched
  // whatever its case.
  const std::string base(path.substr(0, path.size() - (named_with_extension ? 4 : 0)));
  OpenedFile table =
      OpenRegularFile(files, named_with_extension ? std::string(path) : base + ".dbf");
  if (!table.bytes) return DbfFault::kTableNotOpened;
  // The byte sources are owned by this object, and memo_ and table_ refer into them, which is why
  // DbfFile cannot be copied.
  table_bytes_ = std::move(table.bytes);

  OpenedFile memo = OpenRegularFile(files, base + ".fpt");
  if (memo.bytes) {
    memo_bytes_ = std::move(memo.bytes);
    memo_.emplace(*memo_bytes_, memo.size);
    if (auto fault = memo_->ReadHeader()) return fault;
  }
  // Without a memo file the table gets a null memo; the structure read then reports kMemoRequired
  // if a memo field turns up.
  table_.emplace(*table_bytes_, table.size, memo_ ? &*memo_ : nullptr);
  return table_->ReadStructure();
}

}  // namespace vix
