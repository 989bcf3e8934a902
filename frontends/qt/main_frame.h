#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/frame_view.h"
#include "app/main_window.h"
#include "frontends/qt/document_view.h"
#include "frontends/qt/toolbar_widget.h"
#include "furniture/tool_tip.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace vix {

class StatusLineWidget;
class WindowBarWidget;

// The main window on screen: the MDI client with one DocumentView per
// document, the menu bar and shortcuts built from the resources, the three
// toolbars, the status line and the window bar docked around the client,
// and the 100 ms timer. Every decision is the MainWindow's; this class
// forwards events to it and redraws what changed.
class MainFrame : public QMainWindow,
                  public FrameView,
                  public DocumentViewHost,
                  public ToolbarHost {
  Q_OBJECT
 public:
  // `recovery_directory` and `command_line_files` as for MainWindow. Files
  // dropped on the frame open as the command line's do.
  MainFrame(Platform& platform, std::string config_path, std::string help_file,
            std::string recovery_directory = {}, std::vector<std::string> command_line_files = {});
  ~MainFrame() override;

  // Reads the configuration, shows the About box, starts the timer.
  void Start();
  MainWindow& main() { return *main_; }
  DocumentView* View(int slot) const;
  // A command from a menu, a shortcut, a toolbar or a view's popup menu.
  void RunCommand(CommandId id);
  // Brings views, subwindow captions and the furniture up to date.
  void Refresh();
  // One timer tick, as the QTimer runs it.
  void Tick();

  // FrameView.
  void DocumentCreated(int slot, TextView& view,
                       const std::optional<WindowPlacement>& placement) override;
  void DocumentDestroyed(int slot) override;
  void ActivateDocument(int slot) override;
  void FrameCommand(CommandId id) override;
  void RecentMenuChanged(const RecentMenuUpdate& update) override;
  void ConfigurationLoaded() override { RestorePlacement(); }

  // DocumentViewHost.
  MainWindow& Main() override { return *main_; }
  void ViewFocused(int slot) override;
  void ViewEdited() override { Refresh(); }

  // ToolbarHost.
  void ToolbarActed(const ToolbarAction& action) override;
  std::string BrowserPath() override { return main_->settings().browser_path; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildFurniture();
  void BuildMenuBar();
  // Builds the menus' items, once.
  void FillMenus();
  void AddMenuItems(QMenu* menu, const std::vector<MenuItem>& items);
  void RefreshMenu(const std::vector<MenuItem>& items);
  void MenuHidden();
  void RebuildWindowList();
  void BuildShortcuts();
  void CommandChanged(CommandId id);
  void LayoutFurniture();
  void RefreshToolTip();
  void SubWindowActivated(QMdiSubWindow* sub);
  int SlotOf(const QObject* sub) const;
  void CloseAll();
  void ArrangeIcons();
  void RestorePlacement();
  void StorePlacement();
  // Document windows keep the place and size they want (as placed, or as
  // the user last moved them) as far as the MDI client lets them.
  QSize ClientSize() const;
  void FitDocuments();
  void FitDocument(int slot);
  void DocumentMoved(int slot);

  std::unique_ptr<MainWindow> main_;
  QMdiArea* mdi_ = nullptr;
  QWidget* client_ = nullptr;
  ToolbarWidget* tools_[3] = {};
  StatusLineWidget* status_line_ = nullptr;
  WindowBarWidget* window_bar_ = nullptr;
  QLabel tip_;
  std::optional<ToolTip> shown_tip_;
  std::array<DocumentView*, DocumentTable::kSlots> views_{};
  std::array<QMdiSubWindow*, DocumentTable::kSlots> subs_{};
  std::array<WindowPlacement, DocumentTable::kSlots> wanted_{};
  std::unordered_map<CommandId, std::vector<QAction*>> menu_actions_;
  std::vector<QMenu*> top_menus_;
  bool menus_filled_ = false;
  QMenu* file_menu_ = nullptr;
  QMenu* window_menu_ = nullptr;
  int window_menu_fixed_ = 0;
  std::string shown_position_;
  QTimer timer_;
  bool finished_ = false;
};

}  // namespace vix
