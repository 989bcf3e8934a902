#include "tools/file_bytes.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace vix {
namespace {

// Reads through a window of its own: the small reads of a walk lie close
// together, mostly ahead of the last, so most are served from the window
// and the next window usually follows the last one without a seek. The
// stream is unbuffered so that bytes are copied once.
class StdioImageFile : public FileBytes {
 public:
  explicit StdioImageFile(std::FILE* file) : file_(file) {
    std::setvbuf(file_, nullptr, _IONBF, 0);
  }
  ~StdioImageFile() override { std::fclose(file_); }
  StdioImageFile(const StdioImageFile&) = delete;
  StdioImageFile& operator=(const StdioImageFile&) = delete;

  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) override {
    std::size_t done = 0;
    while (done < size) {
      const std::uint64_t at = offset + done;
      if (at < start_ || at >= start_ + filled_) {
        if (!Fill(at)) break;
      }
      const std::size_t n = std::min<std::uint64_t>(size - done, start_ + filled_ - at);
      std::memcpy(buffer + done, window_ + (at - start_), n);
      done += n;
    }
    return done;
  }

 private:
  // The first read is small: a JPEG header lies in its first few hundred
  // bytes. A walk that goes further (GIF blocks) reads on in large steps.
  static constexpr std::size_t kFirstRead = 1024;
  static constexpr std::size_t kWindowSize = 16384;

  // Moves the window so that it holds `offset`; false at the end of the
  // file or on a read error.
  bool Fill(std::uint64_t offset) {
    const std::uint64_t end = start_ + filled_;
    if (offset >= end && offset - end < kWindowSize) {
      start_ = end;  // the file stands at the window's end already
    } else {
      if (offset > static_cast<std::uint64_t>(LONG_MAX) ||
          std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
        return false;
      start_ = offset;
    }
    filled_ = std::fread(window_, 1, start_ == 0 ? kFirstRead : kWindowSize, file_);
    return offset < start_ + filled_;
  }

  std::FILE* file_;
  std::uint64_t start_ = 0;
  std::size_t filled_ = 0;
  char window_[kWindowSize];
};

}  // namespace

std::unique_ptr<FileBytes> OpenFileBytes(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  return std::make_unique<StdioImageFile>(file);
}

}  // namespace vix
