#include "platform/posix_file_system.h"

#include <fcntl.h>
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

class Posix : public FileSystem {
 public:
  FileInfo Stat(std::string_view path) override {
    std::error_code ec;
    const fs::path p(path);
    const FileKind kind = KindOf(fs::status(p, ec).type());
    if (kind != FileKind::Regular) return {kind, 0};
    const std::uintmax_t size = fs::file_size(p, ec);
    // A file whose size cannot be learnt is not read either.
    return ec ? FileInfo{FileKind::Other, 0} : FileInfo{kind, size};
  }

  std::unique_ptr<FileReader> OpenForReading(std::string_view path) override {
    const int fd = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixFileReader>(fd);
  }

  std::unique_ptr<FileWriter> OpenForReplacing(std::string_view path) override {
    auto file = std::make_unique<AtomicFile>(path);
    if (!file->Open()) return nullptr;
    return file;
  }
};

}  // namespace

FileSystem& PosixFileSystem() {
  static Posix files;
  return files;
}

}  // namespace vix
