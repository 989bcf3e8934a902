#include "dialogs/browser_path_choice.h"

#include <filesystem>
#include <system_error>

#include "platform/platform.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

// Shorter stored paths are not trusted as a start directory.
constexpr std::size_t kStartDirectoryMinimum = 15;

// Keeps the current directory over a scope that may change it.
class CurrentDirectoryKeeper {
 public:
  CurrentDirectoryKeeper() : saved_(fs::current_path(error_)) {}
  ~CurrentDirectoryKeeper() {
    if (!error_) fs::current_path(saved_, error_);
  }
  CurrentDirectoryKeeper(const CurrentDirectoryKeeper&) = delete;
  CurrentDirectoryKeeper& operator=(const CurrentDirectoryKeeper&) = delete;

 private:
  std::error_code error_;
  fs::path saved_;
};

void EnterDirectoryOf(const std::string& path) {
  const std::size_t cut = path.rfind('/');
  if (cut == std::string::npos) return;
  std::error_code ec;
  fs::current_path(cut == 0 ? std::string("/") : path.substr(0, cut), ec);
}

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
