#pragma once
#include <string_view>

namespace vix {

// The program's desktop entry exactly as the package installs it
// (share/applications/vix.desktop), built in from packaging/vix.desktop.
std::string_view InstalledDesktopEntry();

}  // namespace vix
