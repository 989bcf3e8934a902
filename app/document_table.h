#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configuration_data.h"
#include "app/window_placement.h"
#include "editor/document_window.h"
#include "platform/command_id.h"

namespace vix {

class DocumentFiles;
class Platform;
class RecentFiles;
class TextView;

// What the document table needs from the main window and its front end.
class DocumentTableHost {
 public:
  virtual ~DocumentTableHost() = default;
  // A document window was registered: the front end gives it a view (an MDI
  // child) at `placement`, or where new windows go when there is none, and
  // the focus, as a new child window gets it. Its file is loaded afterwards.
  virtual void DocumentWindowCreated(int slot, DocumentWindow& doc,
                                     const std::optional<WindowPlacement>& placement) = 0;
  // The window of `slot` goes away; the document is deleted right after.
  virtual void DocumentWindowDestroyed(int slot, DocumentWindow& doc) = 0;
  // The view of the document in `slot`; nullptr when it has none.
  virtual TextView* View(int slot) const = 0;
  // The number of documents went from 0 to 1 (on) or from 1 to 0 (off).
  virtual void SetDocumentCommands(bool on) = 0;
  // Sends a command to the main window, through the routing chain.
  virtual void SendCommand(CommandId id) = 0;
  // The window bar must be repainted whole: a document came or went.
  virtual void WindowBarChanged() = 0;
};

// The open documents: eight slots, at most four in use. A slot number is a
// document's identity everywhere in the shell (window bar, configuration).
// The table owns the document windows.
class DocumentTable {
 public:
  static constexpr int kSlots = 8;
  static constexpr int kMaxOpen = 4;
  static constexpr int kNoDocument = 99;

  DocumentTable(Platform& platform, DocumentFiles& files, RecentFiles& recent,
                DocumentTableHost& host);
  ~DocumentTable();

  // The slot whose window has the keyboard focus, or kNoDocument.
  int ActiveDocument() const;
  DocumentWindow* ActiveWindow() const;
  // The front end reports focus changes: a slot, or kNoDocument.
  void SetFocusSlot(int slot) { focus_slot_ = slot; }

  DocumentWindow* Document(int slot) const;
  int DocumentCount() const { return count_; }
  // Screen width and work height (screen height - 19) place restored windows.
  void SetScreen(int width, int work_height);

  // With four documents open: the message, and false.
  bool CheckLimit();
  // Opens a file as a new document, refusing one that is already open;
  // returns the new window, or nothing when none was made.
  DocumentWindow* OpenDocumentFile(std::string_view name);
  // Opens several files together (the command line, a drop): each as
  // OpenDocumentFile does while there is room; the ones the limit leaves
  // out are named in one message and put in the recent-file list, the first
  // of them on top.
  void OpenDocumentFiles(const std::vector<std::string>& names);
  // A new empty window without a name (the limit is the caller's check).
  DocumentWindow* CreateUntitled();

  void NewDocument();                 // cmd::kNew
  void OpenDocument();                // cmd::kOpen
  void OpenRecentFile(CommandId id);  // 201-205
  bool SaveAll();                     // cmd::kSaveAll: slots 0-7 in order

  // Closes the window of `slot` after its save question; false when refused.
  bool CloseDocument(int slot);
  // Removes the window of `slot` without asking.
  void DestroyDocument(int slot);
  // Asks every document in slot order; false at the first refusal.
  bool QueryClose();

  // Reopens the documents of the last run with their selection and top line.
  void RestoreDesktop(const std::vector<DesktopEntry>& entries);

 private:
  int FreeSlot() const;
  bool IsOpen(std::string_view path) const;
  std::optional<WindowPlacement> RestorePlacement(int slot) const;
  DocumentWindow* Construct(std::string name);
  void OpenTemplate();
  void ApplyDesktopEntry(DocumentWindow& doc, const DesktopEntry& entry);

  Platform& platform_;
  DocumentFiles& files_;
  RecentFiles& recent_;
  DocumentTableHost& host_;
  std::array<std::unique_ptr<DocumentWindow>, kSlots> slots_;
  int count_ = 0;
  int focus_slot_ = kNoDocument;
  std::size_t restore_count_ = 0;
  // A 1024 x 768 screen until the main window tells its own.
  int screen_width_ = 1024;
  int work_height_ = 768 - 19;
};

}  // namespace vix
