#pragma once
#include "dialogs/app_settings.h"

namespace vix {

class Platform;

// The file pattern offered when choosing the browser program. Programs on
// this system carry no extension, so every file is shown.
constexpr const char* kBrowserPattern = "*";

// Lets the user choose the browser program with the open dialog. A stored
// path longer than 14 characters makes its directory the dialog's start; the
// current directory is the same afterwards in every case. A chosen path
// becomes `settings.browser_path` at once, whatever its length (the
// configuration file leaves out a path its field cannot hold, never cuts it).
// True when the path changed.
bool ChooseBrowserPath(Platform& platform, AppSettings& settings);

}  // namespace vix
