#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/file_system.h"
#include "platform/posix_file_system.h"

namespace vix::test {

// The real files, except where a test wants a fault: every file read fails
// (as with EIO) once `read_error_at` of its bytes were read, and writing
// fails (as on a full disk) once `disk_full_at` bytes were written, counted
// over all files replaced through it. The bytes before the fault arrive.
class FailingFileSystem : public FileSystem {
 public:
  std::optional<std::size_t> read_error_at;
  std::optional<std::size_t> disk_full_at;
  std::size_t bytes_read = 0;  // over all files read through it

  FileInfo Stat(std::string_view path) override { return PosixFileSystem().Stat(path); }

  std::optional<std::vector<DirectoryEntry>> ListDirectory(std::string_view path) override {
    return PosixFileSystem().ListDirectory(path);
  }

  std::unique_ptr<FileReader> OpenForReading(std::string_view path) override {
    auto real = PosixFileSystem().OpenForReading(path);
    if (!real) return real;
    return std::make_unique<Reader>(std::move(real), read_error_at.value_or(SIZE_MAX), *this);
  }

  std::unique_ptr<FileWriter> OpenForReplacing(std::string_view path,
                                               std::string_view mode_from = {}) override {
    auto real = PosixFileSystem().OpenForReplacing(path, mode_from);
    if (!real || !disk_full_at) return real;
    return std::make_unique<Writer>(std::move(real), *this);
  }

 private:
  class Reader : public FileReader {
   public:
    Reader(std::unique_ptr<FileReader> real, std::size_t left, FailingFileSystem& files)
        : real_(std::move(real)), left_(left), files_(files) {}
    std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
      if (left_ == 0) {
        // Only a file with more bytes fails here; at its end it just ends.
        char probe;
        const auto got = real_->Read(&probe, 1);
        return got && *got == 0 ? got : std::nullopt;
      }
      const auto got = real_->Read(buffer, std::min(size, left_));
      if (got) {
        left_ -= *got;
        files_.bytes_read += *got;
      }
      return got;
    }

   private:
    std::unique_ptr<FileReader> real_;
    std::size_t left_;
    FailingFileSystem& files_;
  };

  class Writer : public FileWriter {
   public:
    Writer(std::unique_ptr<FileWriter> real, FailingFileSystem& files)
        : real_(std::move(real)), files_(files) {}
    // As with a real writer, a failed write fails every later call.
    bool Write(std::string_view bytes) override {
      if (failed_) return false;
      const std::size_t full = *files_.disk_full_at;
      const std::size_t fits = std::min(full - std::min(files_.written_, full), bytes.size());
      files_.written_ += fits;
      failed_ = !real_->Write(bytes.substr(0, fits)) || fits < bytes.size();
      return !failed_;
    }
    bool Commit() override { return !failed_ && real_->Commit(); }

   private:
    bool failed_ = false;
    std::unique_ptr<FileWriter> real_;
    FailingFileSystem& files_;
  };

  std::size_t written_ = 0;
};

}  // namespace vix::test
