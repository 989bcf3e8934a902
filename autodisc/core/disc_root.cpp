/*
 * Lists a disc root once and picks the matching name that is smallest in byte order; HasAudioTrack
 * uses it with a .CDA suffix test.
 */
#include "core/disc_root.h"

#include <optional>
#include <system_error>

#include "core/ascii_case.h"

namespace autodisc {

namespace fs = std::filesystem;

RootEntry FindRootEntry(const fs::path& root, bool (*matches)(std::string_view name)) {
  std::error_code error;
  std::optional<fs::path> best;
  for (fs::directory_iterator it(root, error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    fs::path name = it->path().filename();
    if (matches(name.native()) && (!best || name.native() < best->native())) best = std::move(name);
  }
  // A listing error, whether on opening or on stepping, fails the lookup even when a match was
  // already seen.
  if (error) return {FileLookup::Failed, {}};
  if (!best) return {FileLookup::NotFound, {}};
  return {FileLookup::Found, root / *best};
}

bool HasAudioTrack(const fs::path& root) {
  const auto is_track = [](std::string_view name) { return EndsWithIgnoringCase(name, ".CDA"); };
  return FindRootEntry(root, is_track).lookup == FileLookup::Found;
}

}  // namespace autodisc
