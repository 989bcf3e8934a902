#pragma once
#include "platform/command_id.h"

namespace vix {

class DocumentWindow;
class Platform;
enum class LineEndStyle;

// What the command hub needs from the main window. The hub decides which
// command does what; the main window owns the documents, the recent files,
// the help file and the platform's default processing.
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
  // Opens the help file at a context number.
  virtual void ShowHelp(int context) = 0;
  // A command nobody in the program handles.
  virtual void DefaultProcessing(CommandId id) = 0;

  // Document commands the hub carries so that they count as the last
  // command; each acts on the given (active) document.
  virtual void Find(DocumentWindow& doc) = 0;
  virtual void Replace(DocumentWindow& doc) = 0;
  virtual void FindNext(DocumentWindow& doc) = 0;
  virtual void Save(DocumentWindow& doc) = 0;
  // Save As, then the document takes `style` when a file was written.
  virtual void SaveAs(DocumentWindow& doc, LineEndStyle style) = 0;
  // Switches between DOS and UNIX line ends and shows the new format.
  virtual void ToggleLineEndStyle(DocumentWindow& doc) = 0;
};

}  // namespace vix
