/*
 * Implements the FileSystem interface on POSIX calls and hands out one shared instance. Reading
 * goes through PosixFileReader, which owns an open descriptor and closes it when destroyed;
 * replacing is left to AtomicFile, returned only once its temporary file is open. Stat and
 * ListDirectory follow symbolic links when mapping file types onto FileKind, so a dangling link
 * reports Missing.
 */
#include "platform/posix_file_system.h"

#include <dirent.h>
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
  PosixFileReader(int fd, std::uintmax_t size) : fd_(fd), size_(size) {}
  ~PosixFileReader() override { ::close(fd_); }
  PosixFileReader(const PosixFileReader&) = delete;
  PosixFileReader& operator=(const PosixFileReader&) = delete;

  std::optional<std::uintmax_t> SizeAtOpen() const override { return size_; }

  // Retries a read cut short by a signal; any other error, including the would-block error of a
  // descriptor opened non-blocking, marks the reader failed so later calls return nothing.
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
  std::uintmax_t size_;
  bool failed_ = false;
};

// A missing path or dangling link gives not_found; a status error other than absence gives none,
// which falls to Other with sockets, FIFOs and devices.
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

FileKind KindOfMode(mode_t mode) {
  if (S_ISDIR(mode)) return FileKind::Directory;
  return S_ISREG(mode) ? FileKind::Regular : FileKind::Other;
}

// The listing tells the type of most entries; only a symbolic link (to be
// followed) or an entry of unknown type costs a further system call.
DirectoryEntry EntryOf(DIR* dir, const dirent& entry) {
  DirectoryEntry out{entry.d_name, FileKind::Other, entry.d_type == DT_LNK};
  struct stat st {};
  switch (entry.d_type) {
    case DT_DIR:
      out.kind = FileKind::Directory;
      return out;
    case DT_REG:
      out.kind = FileKind::Regular;
      return out;
    case DT_UNKNOWN:
      // With the type unknown, the entry itself is examined unfollowed to learn whether it is a
      // link; a link then falls through to the DT_LNK case.
      if (::fstatat(::dirfd(dir), entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        out.kind = FileKind::Missing;
        return out;
      }
      out.symlink = S_ISLNK(st.st_mode);
      if (!out.symlink) {
        out.kind = KindOfMode(st.st_mode);
        return out;
      }
      [[fallthrough]];
    case DT_LNK:
      // A target that cannot be reached, such as a dangling link's, reports Missing while symlink
      // stays true.
      out.kind = ::fstatat(::dirfd(dir), entry.d_name, &st, 0) == 0 ? KindOfMode(st.st_mode)
                                                                    : FileKind::Missing;
      return out;
    default:
      return out;
  }
}

std::int64_t ModifiedNs(const struct stat& st) {
  // Seconds and nanoseconds in one count: 2 s and 5 ns give 2000000005.
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

class Posix : public FileSystem {
 public:
  FileInfo Stat(std::string_view path) override {
    std::error_code ec;
    const fs::path p(path);
    const FileKind kind = KindOf(fs::status(p, ec).type());
    // Anything but a regular file reports size and time 0, so two Stat results for one directory
    // always match by SameStamp.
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
    // Checked on the opened descriptor, so the file judged regular is the very one read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<PosixFileReader>(fd, static_cast<std::uintmax_t>(st.st_size));
  }

  std::unique_ptr<FileWriter> OpenForReplacing(std::string_view path,
                                               std::string_view mode_from) override {
    auto file = std::make_unique<AtomicFile>(path, mode_from);
    if (!file->Open()) return nullptr;
    return file;
  }

  std::optional<std::vector<DirectoryEntry>> ListDirectory(std::string_view path) override {
    DIR* dir = ::opendir(std::string(path).c_str());
    if (!dir) return std::nullopt;
    std::vector<DirectoryEntry> entries;
    for (;;) {
      errno = 0;  // tells the end of the listing from an error
      const dirent* entry = ::readdir(dir);
      if (!entry) break;
      const std::string_view name = entry->d_name;
      if (name != "." && name != "..") entries.push_back(EntryOf(dir, *entry));
    }
    // errno is read before closedir can change it.
    const bool failed = errno != 0;
    ::closedir(dir);
    if (failed) return std::nullopt;
    return entries;
  }
};

}  // namespace

FileSystem& PosixFileSystem() {
  static Posix files;
  return files;
}

}  // namespace vix
