#pragma once
#include <cstddef>
#include <string>

namespace vix {

constexpr std::size_t kFileSearchDirectoryField = 80;
constexpr std::size_t kFileSearchSpecField = 13;
constexpr std::size_t kFileSearchTextField = 31;

// The last query of the file search dialog, kept across runs. The start
// directory is a path (native bytes); the file pattern is a wildcard
// pattern and the text is searched for in files (cp1250).
struct FileSearchParams {
  std::string start_directory;  // the user's home directory at first
  std::string file_spec = "*.htm";
  std::string text;  // optional
  bool operator==(const FileSearchParams&) const = default;
};

}  // namespace vix
