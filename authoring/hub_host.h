#pragma once
#include "platform/command_id.h"

namespace vix {

class DocumentWindow;
class Platform;

// What the command hub needs from the main window. The hub decides which
// command does what; the main window owns the documents, the recent files
// and the platform's default processing, and registers its own commands
// that pass through the hub.
class HubHost {
 public:
  virtual ~HubHost() = default;

  // The document whose window has the keyboard focus; nullptr when none.
  virtual DocumentWindow* ActiveDocument() = 0;
  virtual Platform& platform() = 0;
  virtual int DocumentCount() const = 0;
  // Greys or enables the commands that need a document (and 599).
  virtual void SetDocumentCommands(bool on) = 0;
  // Opens entry n (1 to 5) of the recent-file list.
  virtual void OpenRecentFile(int n) = 0;
  // A command nobody in the program handles.
  virtual void DefaultProcessing(CommandId id) = 0;
};

}  // namespace vix
