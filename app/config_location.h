#pragma once
#include <filesystem>

namespace vix {

// The program's own settings directory: $XDG_CONFIG_HOME/vix when that is an
// absolute path, otherwise ~/.config/vix. It is not created here; writers
// create it on demand.
std::filesystem::path ConfigurationDirectory();

// vix.dsk in the settings directory.
std::filesystem::path ConfigurationFilePath();

// Where the program keeps state between runs (unsaved texts after a crash):
// $XDG_STATE_HOME/vix when that is an absolute path, otherwise
// ~/.local/state/vix. Not created here.
std::filesystem::path StateDirectory();

// The user's home directory ($HOME), or the root when it is not known.
std::filesystem::path HomeDirectory();

}  // namespace vix
