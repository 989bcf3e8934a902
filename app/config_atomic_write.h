#pragma once
#include <filesystem>
#include <string_view>

namespace vix {

// Replaces `target` with `bytes` so that a failure never loses the old
// content: a temporary file in the same directory is written, synced to disk
// and renamed over the target. The new file keeps the old one's permission
// bits; when the target is a symbolic link the file it points to is replaced
// and the link stays. A failed write removes its temporary file. The
// directory must exist.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace vix
