#include <vector>

#include "app/main_window.h"

namespace vix {

// The toolbars' buttons change only through here and start enabled, as an
// untouched command is: they already agree when the state stays.
void MainWindow::EnableCommand(CommandId id, bool on) {
  const bool stays = commands_.IsEnabled(id) == on;
  commands_.Enable(id, on);
  if (stays) return;
  for (Toolbar& toolbar : toolbars_) toolbar.EnableCommand(id, on);
}

void MainWindow::ApplyToolbarAction(const ToolbarAction& action) {
  if (action.press_ended) {
    menu_hints_.ClearMenuOpen();
    status_state_.Release();
  }
  if (action.post) ExecuteCommand(*action.post);
}

bool MainWindow::ClickToolbarButton(CommandId id, MouseButton button, bool shift) {
  for (Toolbar& toolbar : toolbars_) {
    for (const ToolButton& b : toolbar.Buttons()) {
      if (b.command != id) continue;
      const Point center{b.rect.left + (b.rect.right - b.rect.left) / 2,
                         b.rect.top + (b.rect.bottom - b.rect.top) / 2};
      ApplyToolbarAction(toolbar.ButtonDown(center));
      ApplyToolbarAction(toolbar.ButtonUp(button, center, shift));
      return true;
    }
  }
  return false;
}

// Repainted whole when a document came or went, else only on a change of a
// name, a modified flag or the focus.
void MainWindow::UpdateWindowBar() {
  std::vector<WindowBarEntry> entries;
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot)
    if (const DocumentWindow* doc = documents_.Document(slot))
      entries.push_back({slot, doc->FileName(), doc->IsModified()});
  const int active = documents_.ActiveDocument();
  if (window_bar_dirty_ || window_bar_.HasChanges(entries, active)) {
    window_bar_.Repaint(entries, active, caption_width_);
    window_bar_dirty_ = false;
  }
}

}  // namespace vix
