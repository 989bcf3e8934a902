#include "app/main_window.h"
#include "authoring/browser_preview.h"
#include "dialogs/browser_path_choice.h"
#include "platform/command_ids.h"

namespace vix {

// Neither passes through the hub: the repeat never saves and shows again.
void MainWindow::BuildPreviewCommands() {
  main_commands_.emplace(cmd::kSaveAndBrowse, [this] { SaveAndBrowse(); });
  main_commands_.emplace(cmd::kBrowserPath,
                         [this] { ChooseBrowserPath(platform_, config_.settings); });
}

// A document whose save was refused is shown as its file holds it; an
// untitled one whose Save As was cancelled has no file to show.
void MainWindow::SaveAndBrowse() {
  ExecuteCommand(cmd::kSaveAll);
  const DocumentWindow* doc = documents_.ActiveWindow();
  if (!doc || doc->FileName().empty()) return;
  if (auto hold = OpenInBrowser(doc->FileName(), platform_, config_.settings, status_)) {
    status_state_.Hold(*hold);
    status_state_.Invalidate();
  }
}

}  // namespace vix
