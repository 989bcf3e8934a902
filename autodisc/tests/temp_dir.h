#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace autodisc::test {

// A fresh directory below the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes the file, creating its directories.
void WriteFile(const std::filesystem::path& file, std::string_view content);

// Writes an executable shell script with this body.
void WriteScript(const std::filesystem::path& file, std::string_view body);

// The content of a file that a started program writes (by renaming it into place), once it is
// there; nothing when it does not appear within a few seconds.
std::optional<std::string> AwaitFile(const std::filesystem::path& file);

}  // namespace autodisc::test
