/*
 * Keeps files as strings in a map keyed by whole path. A reader views the stored string. A writer
 * collects bytes and stores them only on Commit, which replaces any earlier content at that path.
 * Stat reports a missing path as a default FileInfo, and directory listing always gives no result.
 */
#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace vix::fuzz {

// Files held in memory, so a fuzz run touches no disk.
class MemoryFileSystem : public FileSystem {
 public:
  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, std::string, std::less<>> files;

  FileInfo Stat(std::string_view path) override {
    auto it = files.find(path);
    if (it == files.end()) return {};
    return {FileKind::Regular, it->second.size()};
  }
  std::unique_ptr<FileReader> OpenForReading(std::string_view path) override {
    auto it = files.find(path);
    if (it == files.end()) return nullptr;
    // The reader holds a view of the stored string, so that file must not be replaced while the
    // reader is in use.
    return std::make_unique<Reader>(it->second);
  }
  std::unique_ptr<FileWriter> OpenForReplacing(std::string_view path,
                                               std::string_view /*mode_from*/) override {
    // Opening never fails and changes nothing until Commit; mode_from is ignored.
    return std::make_unique<Writer>(files, std::string(path));
  }
  // The files are keyed by whole paths; there are no directories to list.
  std::optional<std::vector<DirectoryEntry>> ListDirectory(std::string_view) override {
    return std::nullopt;
  }

 private:
  class Reader : public FileReader {
   public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
      // Once the whole string has been read, n is 0, and every later call also returns 0.
      const std::size_t n = std::min(size, bytes_.size() - pos_);
      std::copy_n(bytes_.data() + pos_, n, buffer);
      pos_ += n;
      return n;
    }

   private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
  };
  class Writer : public FileWriter {
   public:
    Writer(std::map<std::string, std::string, std::less<>>& files, std::string path)
        : files_(files), path_(std::move(path)) {}
    bool Write(std::string_view bytes) override {
      content_ += bytes;
      return true;
    }
    // Stores everything written so far under the path. A writer dropped without Commit leaves the
    // previous content as it was.
    bool Commit() override {
      files_[path_] = content_;
      return true;
    }

   private:
    std::map<std::string, std::string, std::less<>>& files_;
    std::string path_;
    std::string content_;
  };
};

}  // namespace vix::fuzz
