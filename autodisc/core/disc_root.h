#pragma once

#include <filesystem>
#include <string_view>

namespace autodisc {

enum class FileLookup { Found, NotFound, Failed };

struct RootEntry {
  FileLookup lookup;
  std::filesystem::path path;  // set when found
};

// Looks in the disc root for an entry whose name matches. When several match, the first in byte
// order of the names wins, so that the choice does not depend on the directory's order.
// Failed: the root could not be listed.
RootEntry FindRootEntry(const std::filesystem::path& root, bool (*matches)(std::string_view name));

// True when the root holds an audio track file (*.CDA in any case, any kind of entry).
bool HasAudioTrack(const std::filesystem::path& root);

}  // namespace autodisc
