#pragma once
#include <optional>

#include "app/document_table.h"
#include "app/recent_files.h"
#include "platform/command_id.h"

namespace vix {

class DocumentWindow;
class TextView;

// What the main window asks of its front end: the MDI children, the frame's
// own window commands and the menu bar. The batch front end keeps a focus
// slot; the Qt front end makes real windows.
class FrameView {
 public:
  virtual ~FrameView() = default;
  // A document window exists now; it gets the focus, as a new MDI child does.
  virtual void DocumentCreated(int slot, TextView& view,
                               const std::optional<WindowPlacement>& placement) = 0;
  virtual void DocumentDestroyed(int slot) = 0;
  // Gives the document window of `slot` the focus (WM_MDIACTIVATE).
  virtual void ActivateDocument(int slot) = 0;
  // The frame's own commands, cmd::kArrangeIcons to cmd::kExit: arrange
  // icons, tile, cascade, close all and exit.
  virtual void FrameCommand(CommandId id) = 0;
  // The recent-file items of the "&Soubor" menu changed.
  virtual void RecentMenuChanged(const RecentMenuUpdate& update) = 0;
  // The configuration is read, before the About box and the desktop's
  // windows: the frame takes its stored placement now, so that they find
  // it in place.
  virtual void ConfigurationLoaded() {}
};

}  // namespace vix
