#include "dialogs/browser_path_choice.h"

#include "dialogs/current_directory_keeper.h"
#include "platform/platform.h"

namespace vix {
namespace {

// Shorter stored paths are not trusted as a start directory.
constexpr std::size_t kStartDirectoryMinimum = 15;

}  // namespace

bool ChooseBrowserPath(Platform& platform, AppSettings& settings) {
  CurrentDirectoryKeeper keeper;
  if (settings.browser_path.size() >= kStartDirectoryMinimum)
    EnterDirectoryOf(settings.browser_path);
  const auto chosen = platform.ChooseFile(FileDialogKind::Open, kBrowserPattern);
  if (!chosen) return false;
  settings.browser_path = *chosen;
  return true;
}

}  // namespace vix
