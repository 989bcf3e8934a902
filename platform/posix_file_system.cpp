#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/atomic_file.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

class PosixFileReader : public FileReader {
 public:
  explicit PosixFileReader(int fd) : fd_(fd) {}
  ~PosixFileReader() override { ::close(fd_); }
  PosixFileReader(const PosixFileReader&) = delete;
  PosixFileReader& operator=(const PosixFileReader&) = delete;

  std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
    if (failed_) return std::nullopt;
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, size);
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno != EINTR) break;
    }
    failed_ = true;
    return std::nullopt;
  }

 private:
  int fd_;
  bool failed_ = false;
};

FileKind KindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::not_found:
      return FileKind::Missing;
    case fs::file_type::regular:
      return FileKind::Regular;
    case fs::file_type::directory:
      return FileKind::Directory;
    default:
      return FileKind::Other;
  }
}

// The type the listing read comes without another system call; only a
// symbolic link is followed to what it names.
DirectoryEntry EntryOf(const fs::directory_entry& entry) {
  std::error_code ec;
  DirectoryEntry out{entry.path().filename().string(), FileKind::Other, entry.is_symlink(ec)};
  if (entry.is_directory(ec))
    out.kind = FileKind::Directory;
  else if (entry.is_regular_file(ec))
    out.kind = FileKind::Regular;
  else if (!entry.exists(ec))
    out.kind = FileKind::Missing;
  return out;
}

std::int64_t ModifiedNs(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

class Posix : public FileSystem {
 public:
  FileInfo Stat(std::string_view path) override {
    std::error_code ec;
    const fs::path p(path);
    const FileKind kind = KindOf(fs::status(p, ec).type());
    if (kind != FileKind::Regular) return {kind, 0, 0};
    struct stat st {};
    // A file whose size cannot be learnt is not read either.
    if (::stat(std::string(path).c_str(), &st) != 0) return {FileKind::Other, 0, 0};
    return {kind, static_cast<std::uintmax_t>(st.st_size), ModifiedNs(st)};
  }

  std::unique_ptr<FileReader> OpenForReading(std::string_view path) override {
    // O_NONBLOCK: opening a FIFO must not wait for a writer, and a file that
    // would block fails its read rather than hang the program.
    const int fd = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<PosixFileReader>(fd);
  }

  std::unique_ptr<FileWriter> OpenForReplacing(std::string_view path,
                                               std::string_view mode_from) override {
    auto file = std::make_unique<AtomicFile>(path, mode_from);
    if (!file->Open()) return nullptr;
    return file;
  }

  std::optional<std::vector<DirectoryEntry>> ListDirectory(std::string_view path) override {
    std::error_code ec;
    fs::directory_iterator it(fs::path(path), ec);
    if (ec) return std::nullopt;
    std::vector<DirectoryEntry> entries;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
      if (ec) return std::nullopt;
      entries.push_back(EntryOf(*it));
    }
    if (ec) return std::nullopt;
    return entries;
  }
};

}  // namespace

FileSystem& PosixFileSystem() {
  static Posix files;
  return files;
}

}  // namespace vix
