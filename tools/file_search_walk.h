#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vix {

class FileSystem;
class FileTextMatcher;

// The walk stops once it has this many hits.
constexpr std::size_t kFileSearchHitLimit = 100;

// Why a walk ended.
enum class FileSearchEnd { Finished, HitLimit, KeyPressed };

struct FileSearchOutcome {
  // Full paths in ascending byte order, each once.
  std::vector<std::string> hits;
  FileSearchEnd end = FileSearchEnd::Finished;
};

// What the walk tells its caller and asks it between steps.
struct FileSearchProgress {
  // Before each directory: the hits so far and the directory (ending in '/').
  std::function<void(std::size_t hits, std::string_view directory)> entering;
  // Before each directory and before each file is read: true ends the walk.
  std::function<bool()> key_pressed;
};

// Searches the tree below `start` (a directory ending in '/') breadth
// first, each directory's entries in the byte order of their names. A hit
// is a regular file (or a symbolic link to one) whose name matches the DOS
// pattern `file_spec` and, when `matcher` is given, holds its text. Names
// beginning with '.' are hidden: such files are no hits and such
// directories are not entered; nor are symbolic links to directories, so
// no link makes the walk go round. What cannot be listed or opened is
// passed over.
FileSearchOutcome WalkFileTree(FileSystem& files, std::string_view start,
                               std::string_view file_spec, FileTextMatcher* matcher,
                               const FileSearchProgress& progress);

}  // namespace vix
