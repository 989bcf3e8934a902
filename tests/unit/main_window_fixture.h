#pragma once
#include <set>
#include <vector>

#include "app/frame_view.h"
#include "app/main_window.h"
#include "fake_platform.h"
#include "temp_dir.h"

namespace vix::test {

// A frame that gives each new document window the focus and records the
// frame's own window commands.
class FakeFrame : public FrameView {
 public:
  MainWindow* main = nullptr;
  std::vector<CommandId> frame_commands;

  void DocumentCreated(int slot, TextView&, const std::optional<WindowPlacement>&) override {
    main->SetFocusSlot(slot);
  }
  void DocumentDestroyed(int) override {}
  void ActivateDocument(int slot) override { main->SetFocusSlot(slot); }
  void FrameCommand(CommandId id) override { frame_commands.push_back(id); }
  void RecentMenuChanged(const RecentMenuUpdate&) override {}
};

// The main window with a note of every command that reaches default
// processing.
class RecordingMainWindow : public MainWindow {
 public:
  using MainWindow::MainWindow;
  std::set<CommandId> unhandled;
  void DefaultProcessing(CommandId id) override {
    unhandled.insert(id);
    MainWindow::DefaultProcessing(id);
  }
};

// A started main window on the fake platform, its configuration in a fresh
// directory, with no help file.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() { frame_.main = &main_; }
  void SetUp() override { main_.Start(); }
  // An untitled document with the focus.
  DocumentWindow& OpenDocument() { return *main_.documents().CreateUntitled(); }

  TempDir dir_;
  FakePlatform platform_;
  FakeFrame frame_;
  RecordingMainWindow main_{platform_, frame_, dir_.Path("vix.cfg"), "", ""};
};

}  // namespace vix::test
