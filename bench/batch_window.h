#pragma once
#include <string>
#include <string_view>

#include "app/frame_view.h"
#include "app/main_window.h"
#include "editor/czech_keyboard.h"
#include "editor/document_window.h"
#include "editor/text_view.h"
#include "resources/accelerators.h"
#include "tests/unit/fake_platform.h"
#include "tests/unit/temp_dir.h"

namespace vix::bench {

// The main window with one document, driven as `vix --batch` drives it:
// keys, typed characters and accelerators go through MainWindow, and no
// one paints.
class BatchWindow : public FrameView {
 public:
  explicit BatchWindow(std::string_view cp1250) {
    main_.Start();
    doc_ = main_.documents().CreateUntitled();
    doc_->InsertText(cp1250);
    doc_->SetSelection(0, 0);
  }

  DocumentWindow& doc() { return *doc_; }
  TextView& view() { return *view_; }
  MainWindow& main() { return main_; }

  // A key-down and its release; with Ctrl, a combination in the accelerator
  // table becomes its command, as the batch `key` directive does it.
  void Key(EditKey key, std::string_view name, bool ctrl = false) {
    if (ctrl) {
      if (auto id = FindAccelerator("Ctrl+" + std::string(name))) {
        if (main_.commands().IsEnabled(*id)) main_.ExecuteCommand(*id);
        return;
      }
      main_.KeyDown(EditKey::Control);
    }
    main_.KeyDown(key);
    main_.KeyUp(key, false, ctrl);
    if (ctrl) main_.KeyUp(EditKey::Control, false, false);
  }
  void Type(char c) { main_.TypeCharacter(static_cast<unsigned char>(c), MainRowScanCode(c)); }

  // FrameView, as the batch front end answers it: a new window gets the
  // batch mode's size and the focus.
  void DocumentCreated(int slot, TextView& view, const std::optional<WindowPlacement>&) override {
    view.SetWindowSize(640, 480);
    view_ = &view;
    main_.SetFocusSlot(slot);
  }
  void DocumentDestroyed(int) override {}
  void ActivateDocument(int slot) override { main_.SetFocusSlot(slot); }
  void FrameCommand(CommandId) override {}
  void RecentMenuChanged(const RecentMenuUpdate&) override {}

 private:
  test::TempDir dir_;
  test::FakePlatform platform_;
  MainWindow main_{platform_, *this, dir_.Path("vix.cfg"), "", ""};
  DocumentWindow* doc_ = nullptr;
  TextView* view_ = nullptr;
};

}  // namespace vix::bench
