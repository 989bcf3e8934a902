#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace vix {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkDepth = 40;
constexpr int kMaxTempAttempts = 100;

// The file a path finally names, also when the last link dangles: writing
// through the link then creates the file it points to.
fs::path FollowLinks(fs::path path) {
  std::error_code ec;
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    if (!fs::is_symlink(fs::symlink_status(path, ec))) break;
    fs::path link = fs::read_symlink(path, ec);
    if (ec) break;
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  return path;
}

fs::path DirectoryOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Gives the new file the old one's owner, group and mode. Owner first:
// changing it may clear the set-id bits that the mode then restores.
void CopyAttributes(int fd, const std::string& from) {
  struct stat old_file {};
  if (::stat(from.c_str(), &old_file) != 0) return;
  mode_t mode = old_file.st_mode & 07777;
  if (::fchown(fd, old_file.st_uid, old_file.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), old_file.st_gid) != 0) {
    // The file lands in the process's group: the old group's right to
    // write must not pass to a group that never had it.
    mode &= ~static_cast<mode_t>(S_IWGRP);
  }
  ::fchmod(fd, mode);
}

// Only a regular file (or none yet) is replaced: a FIFO, device or
// directory under the name stays what it is.
bool MayReplace(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode) && ::access(target.c_str(), W_OK) == 0;
}

void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(std::string_view target, std::string_view attributes_from)
    : target_(FollowLinks(fs::path(target)).string()),
      attributes_from_(attributes_from.empty() ? target_ : std::string(attributes_from)) {}

AtomicFile::~AtomicFile() { Abandon(); }

bool AtomicFile::Open() {
  // The rename needs only the directory's permission; a file the user may
  // not write must still not be replaced.
  if (!MayReplace(target_)) {
    failed_ = true;
    return false;
  }
  const fs::path target(target_);
  const fs::path dir = DirectoryOf(target);
  const std::string stem = "." + target.filename().string() + ".tmp" + std::to_string(::getpid());
  for (int attempt = 0; attempt < kMaxTempAttempts; ++attempt) {
    const std::string name = (dir / (stem + "-" + std::to_string(attempt))).string();
    // 0666 lets the umask decide for a new file, as for any created file.
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temp_ = name;
      CopyAttributes(fd_, attributes_from_);
      return true;
    }
    if (errno != EEXIST) break;
  }
  failed_ = true;
  return false;
}

bool AtomicFile::Write(std::string_view bytes) {
  if (failed_ || fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool AtomicFile::Commit() {
  if (failed_ || fd_ < 0) return false;
  const bool synced = ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!synced || !closed || ::rename(temp_.c_str(), target_.c_str()) != 0) {
    failed_ = true;
    Abandon();
    return false;
  }
  temp_.clear();
  SyncDirectory(DirectoryOf(fs::path(target_)));
  return true;
}

void AtomicFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

}  // namespace vix
