#pragma once
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/frame_view.h"
#include "app/main_window.h"
#include "frontends/batch/batch_platform.h"
#include "frontends/batch/batch_script.h"

namespace vix {

// One run of a batch script: the main window without a screen, driven
// directive by directive; the main window keeps the focus order.
class BatchSession : public FrameView {
 public:
  BatchSession(std::ostream& out, std::string file);

  // Runs the directives; returns when the script ends or quits.
  void Run(const std::vector<Directive>& script);

  // FrameView.
  void DocumentCreated(int slot, TextView& view,
                       const std::optional<WindowPlacement>& placement) override;
  void DocumentDestroyed(int slot) override;
  void ActivateDocument(int slot) override;
  void FrameCommand(CommandId id) override;
  void RecentMenuChanged(const RecentMenuUpdate& update) override;

 private:
  using Action = void (BatchSession::*)(const Directive&);
  static const std::unordered_map<std::string, Action>& Actions();
  static const std::unordered_map<std::string, Action>& Prints();

  void Print(const std::string& line) { out_ << line << '\n'; }
  DocumentWindow* Active() const { return main_->ActiveDocument(); }
  bool NeedsActive(const std::string& what);
  // A path of a `write` or `print file` directive: these look at the disk
  // as another program would, so a relative path is taken against the
  // directory the run started in, wherever the file dialogs have moved
  // the program's current directory since.
  std::string OutsidePath(const Directive& d, std::size_t i) const;
  void Focus(int slot);
  void Quit();

  // Acting.
  void New(const Directive& d);
  void Open(const Directive& d);
  void FocusDirective(const Directive& d);
  void Close(const Directive& d);
  void Select(const Directive& d);
  void Type(const Directive& d);
  void Keypad(const Directive& d);
  void Key(const Directive& d);
  void Click(const Directive& d);
  void Drag(const Directive& d);
  void RightClick(const Directive& d);
  void Command(const Directive& d);
  void ToolbarClick(const Directive& d);
  void Shortcut(const Directive& d);
  void Tick(const Directive& d);
  void Clock(const Directive& d);
  void Resize(const Directive& d);
  void System(const Directive& d);
  void Clipboard(const Directive& d);
  void Write(const Directive& d);
  void QuitDirective(const Directive& d);
  void PrintDirective(const Directive& d);
  void Unsupported(const Directive& d);

  // Printing.
  void PrintText(const Directive& d);
  void PrintSelection(const Directive& d);
  void PrintCaption(const Directive& d);
  void PrintModified(const Directive& d);
  void PrintStyle(const Directive& d);
  void PrintEncoding(const Directive& d);
  void PrintStatus(const Directive& d);
  void PrintPosition(const Directive& d);
  void PrintRecent(const Directive& d);
  void PrintMenu(const Directive& d);
  void PrintSlots(const Directive& d);
  void PrintLastCommand(const Directive& d);
  void PrintBar(const Directive& d);
  void PrintEnabled(const Directive& d);
  void PrintChecked(const Directive& d);
  void PrintClipboard(const Directive& d);
  void PrintUndo(const Directive& d);
  void PrintFile(const Directive& d);

  std::ostream& out_;
  const std::string start_directory_;
  BatchPlatform platform_;
  std::unique_ptr<MainWindow> main_;
  std::vector<RecentMenuItem> recent_menu_;
  int view_width_ = 640, view_height_ = 480;
  bool quit_ = false;
};

}  // namespace vix
