#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vix {

// What a path names, links followed.
enum class FileKind { Missing, Regular, Directory, Other };

struct FileInfo {
  FileKind kind = FileKind::Missing;
  std::uintmax_t size = 0;       // bytes; 0 for anything but a regular file
  std::int64_t modified_ns = 0;  // last modification, ns since the epoch

  // True when both describe the same content as far as size and time tell;
  // another program's write changes at least one of them.
  bool SameStamp(const FileInfo& other) const {
    return kind == other.kind && size == other.size && modified_ns == other.modified_ns;
  }
};

// One entry of a directory listing; `kind` follows a symbolic link.
struct DirectoryEntry {
  std::string name;
  FileKind kind = FileKind::Other;
  bool symlink = false;  // the entry itself is a symbolic link

  bool operator==(const DirectoryEntry&) const = default;
};

// A file opened for reading, read once from its start.
class FileReader {
 public:
  virtual ~FileReader() = default;
  // Reads up to `size` bytes into `buffer`: the count read, 0 at the end of
  // the file, nothing on a read error (after which every call fails).
  virtual std::optional<std::size_t> Read(char* buffer, std::size_t size) = 0;
  // The file's size when it was opened, where the reader knows it; a caller
  // that has read that much need not ask for the end.
  virtual std::optional<std::uintmax_t> SizeAtOpen() const { return std::nullopt; }
};

// A file being replaced as a whole. The file on disk keeps its old content
// until Commit succeeds; a writer dropped before that leaves nothing behind.
class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Appends bytes; false on a write error, after which every call fails.
  virtual bool Write(std::string_view bytes) = 0;
  // Puts the new content in the file's place; false on any failure.
  virtual bool Commit() = 0;
};

// The files the core reads and writes (documents, the configuration file,
// exports). Both front ends hand out PosixFileSystem(); tests substitute
// one that fails where they want it to.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual FileInfo Stat(std::string_view path) = 0;
  // Nothing when the file cannot be opened or is no regular file (a FIFO,
  // device or directory is never read). Reads never wait: a file that
  // would block fails its read instead.
  virtual std::unique_ptr<FileReader> OpenForReading(std::string_view path) = 0;
  // Nothing when the replacement cannot be started: the directory refuses
  // a new file, or the file exists and may not be written or is no regular
  // file (a FIFO, device or directory is never replaced).
  // The new file keeps the old one's mode, or takes that of `mode_from`
  // when given (a backup keeps its document's mode).
  virtual std::unique_ptr<FileWriter> OpenForReplacing(std::string_view path,
                                                       std::string_view mode_from = {}) = 0;
  // The entries of a directory in no particular order, without "." and
  // "..". Nothing when `path` is no directory or cannot be read.
  virtual std::optional<std::vector<DirectoryEntry>> ListDirectory(std::string_view path) = 0;
};

}  // namespace vix
