/*
 * Searches a directory tree breadth first for regular files that match a DOS file spec and, given
 * a matcher, hold its text. Walk keeps a queue of directories still to list, each ending in "/"
 * since names are appended directly, and a std::set of hits, which hands them back sorted and
 * without duplicates. Run takes directories from the front and checks the hit limit and the key
 * before each.
 */
#include "tools/file_search_walk.h"

#include <algorithm>
#include <deque>
#include <set>

#include "platform/file_system.h"
#include "tools/dos_wildcard.h"
#include "tools/file_text_matcher.h"

namespace vix {
namespace {

bool Hidden(const DirectoryEntry& entry) { return entry.name.starts_with('.'); }

class Walk {
 public:
  Walk(FileSystem& files, std::string_view file_spec, FileTextMatcher* matcher,
       const FileSearchProgress& progress)
      : files_(files), file_spec_(file_spec), matcher_(matcher), progress_(progress) {}

  FileSearchEnd Run(std::string_view start) {
    queue_.emplace_back(start);
    while (!queue_.empty()) {
      if (hits_.size() >= kFileSearchHitLimit) return FileSearchEnd::HitLimit;
      if (KeyPressed()) return FileSearchEnd::KeyPressed;
      if (progress_.entering) progress_.entering(hits_.size(), queue_.front());
      const std::string directory = std::move(queue_.front());
      queue_.pop_front();
      if (!SearchDirectory(directory)) return FileSearchEnd::KeyPressed;
    }
    // A walk that filled the limit in its last directory still ends as HitLimit.
    return hits_.size() >= kFileSearchHitLimit ? FileSearchEnd::HitLimit : FileSearchEnd::Finished;
  }

  std::vector<std::string> TakeHits() { return {hits_.begin(), hits_.end()}; }

 private:
  bool KeyPressed() const { return progress_.key_pressed && progress_.key_pressed(); }

  // Queues the subdirectories and records the hits among the files; false
  // when a key ended the walk.
  bool SearchDirectory(const std::string& directory) {
    auto entries = files_.ListDirectory(directory);
    // A directory that cannot be listed is passed over and does not end the walk.
    if (!entries) return true;
    // Sorting by name makes the walk's order independent of the order in which ListDirectory
    // returns entries.
    std::sort(entries->begin(), entries->end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    // Symbolic links to directories and hidden directories are not queued, so the walk does not
    // follow links.
    for (const DirectoryEntry& entry : *entries)
      if (entry.kind == FileKind::Directory && !entry.symlink && !Hidden(entry))
        queue_.push_back(directory + entry.name + '/');
    for (const DirectoryEntry& entry : *entries) {
      if (entry.kind != FileKind::Regular || Hidden(entry) ||
          !MatchesDosPattern(entry.name, file_spec_))
        continue;
      path_.assign(directory).append(entry.name);
      if (matcher_) {
        const auto file = files_.OpenForReading(path_);
        if (!file) continue;
        // The key is polled before each content search, which reads the file, not only between
        // directories.
        if (KeyPressed()) return false;
        if (!matcher_->FoundIn(*file)) continue;
      }
      hits_.insert(path_);
      // Stops this directory's files at the limit; Run then ends at its next check.
      if (hits_.size() >= kFileSearchHitLimit) break;
    }
    return true;
  }

  FileSystem& files_;
  std::string_view file_spec_;
  FileTextMatcher* matcher_;
  const FileSearchProgress& progress_;
  std::deque<std::string> queue_;
  std::set<std::string> hits_;
  std::string path_;  // the file at hand, its buffer kept from file to file
};

}  // namespace

FileSearchOutcome WalkFileTree(FileSystem& files, std::string_view start,
                               std::string_view file_spec, FileTextMatcher* matcher,
                               const FileSearchProgress& progress) {
  Walk walk(files, file_spec, matcher, progress);
  const FileSearchEnd end = walk.Run(start);
  return {walk.TakeHits(), end};
}

}  // namespace vix
