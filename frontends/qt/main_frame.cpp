/*
 * The Qt main window that hosts the core MainWindow and shows its state: three toolbars, the
 * status line, the window bar and an MDI area of document windows, all placed by hand from the
 * shared furniture layout whenever the client resizes. The core calls back through
 * DocumentCreated, DocumentDestroyed, RecentMenuChanged and FrameCommand. User input reaches the
 * core through RunCommand, ActivateDocument and the menu and toolbar hooks, and most of these
 * paths end in Refresh, which syncs views, captions, the position text and the tooltip. views_,
 * subs_ and wanted_ are indexed by document slot.
 */
#include "frontends/qt/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include "app/window_placement.h"
#include "frontends/qt/file_drop.h"
#include "frontends/qt/status_line_widget.h"
#include "frontends/qt/window_bar_widget.h"
#include "furniture/docking.h"
#include "platform/command_ids.h"
#include "resources/accelerators.h"
#include "resources/main_menu.h"

namespace vix {
namespace {

// Period of the tick timer: ten ticks a second drive main_->Tick, the modifier state and toolbar
// hover.
constexpr int kTickMs = 100;

QString ToQString(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The accelerator's keys as Qt writes them.
QKeySequence ShortcutOf(const Accelerator& a) {
  std::string keys;
  if (a.ctrl) keys += "Ctrl+";
  if (a.alt) keys += "Alt+";
  if (a.shift) keys += "Shift+";
  // Qt names the main Enter key Return, and PortableText parsing keeps the English key names under
  // any locale. Example: ctrl and shift with key F5 give "Ctrl+Shift+F5".
  keys += a.key == "Enter" ? std::string_view("Return") : a.key;
  return QKeySequence::fromString(QString::fromStdString(keys), QKeySequence::PortableText);
}

// The program's icon, for the frame and the document windows: a page with
// a tag on it.
QIcon ProgramIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 23, 29);
  QFont font("DejaVu Sans Mono");
  font.setPixelSize(12);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0, 0, 255));
  p.drawText(QRect(4, 1, 24, 30), Qt::AlignCenter, QStringLiteral("</>"));
  return QIcon(pixmap);
}

}  // namespace

MainFrame::MainFrame(Platform& platform, std::string config_path, std::string help_file,
                     std::string recovery_directory, std::vector<std::string> command_line_files)
    : tip_(nullptr, Qt::ToolTip) {
  setWindowTitle(QStringLiteral("Vix"));
  setWindowIcon(ProgramIcon());
  main_ =
      std::make_unique<MainWindow>(platform, *this, std::move(config_path), std::move(help_file),
                                   std::move(recovery_directory), std::move(command_line_files));
  // Dropped files open as documents, and Refresh shows them at once.
  AcceptFileDrops(*this, [this](const std::vector<std::string>& files) {
    main_->documents().OpenDocumentFiles(files);
    Refresh();
  });
  main_->SetCaptionWidth(FurnitureCaptionWidth);
  BuildFurniture();
  BuildMenuBar();
  BuildShortcuts();
  // The hook is set only after the toolbars exist, because CommandChanged draws through tools_;
  // the loop below then pushes each toolbar button's current state once.
  main_->commands().on_changed = [this](CommandId id) { CommandChanged(id); };
  // Drawn at once: long operations show their progress without returning
  // to the event loop.
  main_->status().on_changed = [this] { status_line_->repaint(); };
  for (ToolbarWidget* t : tools_)
    for (const ToolButton& b : t->model().Buttons()) CommandChanged(b.command);
  tip_.setFont(FurnitureFont(false));
  tip_.setStyleSheet(
      "QLabel { background: #ffffe1; color: black; border: 1px solid black; "
      "padding: 0px 0px 0px 2px; }");
  // The timer is connected here but started only by Start.
  connect(&timer_, &QTimer::timeout, this, &MainFrame::Tick);
  // Without a stored placement the frame takes most of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    resize(screen->availableGeometry().size() * 9 / 10);
}

MainFrame::~MainFrame() {
  // The widgets go first, while this frame can still answer their events;
  // then the documents, whose windows find no widgets left.
  timer_.stop();
  // The core's callbacks are cut first, so nothing it does while being torn down reaches the
  // widgets.
  main_->commands().on_changed = nullptr;
  main_->status().on_changed = nullptr;
  // Deleting client_ deletes all the furniture and the MDI area with its subwindows and views. The
  // slot arrays are then cleared, so DocumentDestroyed, called as main_ goes, finds no view and
  // returns.
  delete client_;
  views_.fill(nullptr);
  subs_.fill(nullptr);
  main_.reset();
}

// Runs from the event loop after the frame is shown: the core starts, then the first Refresh, then
// the ticks.
void MainFrame::Start() {
  main_->Start();
  Refresh();
  timer_.start(kTickMs);
}

DocumentView* MainFrame::View(int slot) const {
  // Slots outside 0 to kSlots - 1 give nullptr instead of indexing past views_.
  return slot >= 0 && slot < DocumentTable::kSlots ? views_[slot] : nullptr;
}

// --- Furniture ---

void MainFrame::BuildFurniture() {
  // The furniture is placed by hand rather than by a Qt layout, so the filter on client_ re-lays
  // it out on every resize.
  client_ = new QWidget(this);
  setCentralWidget(client_);
  client_->installEventFilter(this);
  // Docked in creation order: the toolbars, the status line, the window bar.
  for (int i = 0; i < 3; ++i) tools_[i] = new ToolbarWidget(main_->toolbars()[i], *this, client_);
  status_line_ = new StatusLineWidget(
      main_->status(), [this] { return main_->Indicators(); },
      [this] { return main_->PositionText(); }, client_);
  window_bar_ = new WindowBarWidget(
      main_->window_bar(), [this](int slot) { ActivateDocument(slot); }, client_);
  mdi_ = new QMdiArea(client_);
  mdi_->setBackground(QColor(128, 128, 128));
  connect(mdi_, &QMdiArea::subWindowActivated, this, &MainFrame::SubWindowActivated);
}

void MainFrame::LayoutFurniture() {
  // Sizes the furniture from the toolbar models' own height and widths, then gives the core the
  // screen size that fits around the client and refits every document window to the new client.
  const FurnitureLayout l = vix::LayoutFurniture(
      Rect{0, 0, client_->width(), client_->height()}, tools_[0]->model().Height(),
      tools_[1]->model().Width(), tools_[2]->model().Width());
  const auto place = [](QWidget* w, const Rect& r) {
    w->setGeometry(r.left, r.top, r.Width(), r.Height());
  };
  place(tools_[0], l.tool_up);
  place(tools_[1], l.tool_left);
  place(tools_[2], l.tool_right);
  place(status_line_, l.status_line);
  place(window_bar_, l.window_bar);
  place(mdi_, l.client);
  main_->menu_hints().ClearMenuOpen();
  const QSize client = ClientSize();
  const ScreenSize screen = ScreenAroundClient(client.width(), client.height());
  main_->documents().SetScreen(screen.width, screen.work_height);
  FitDocuments();
}

void MainFrame::CommandChanged(CommandId id) {
  const bool on = main_->commands().IsEnabled(id);
  // The main window keeps the toolbar buttons' states; they only need drawing.
  for (ToolbarWidget* t : tools_) t->CommandChanged(id);
  // One command may back several menu items, and each item follows its enabled and checked states.
  // An unchecked item is made non-checkable, so no empty check box is drawn.
  if (auto it = menu_actions_.find(id); it != menu_actions_.end())
    for (QAction* a : it->second) {
      // Only a checked item shows the mark, as in a plain menu.
      const bool checked = main_->commands().IsChecked(id);
      a->setEnabled(on);
      a->setCheckable(checked);
      a->setChecked(checked);
    }
}

void MainFrame::RefreshToolTip() {
  const auto& shown = main_->hover().Shown();
  // The tooltip is rebuilt only when the hovered command or its owner changes, so a steady hover
  // does not re-show it on every tick.
  const bool same =
      shown.has_value() == shown_tip_.has_value() &&
      (!shown || (shown->command == shown_tip_->command && shown->owner == shown_tip_->owner));
  if (same) return;
  shown_tip_ = shown;
  UpdateToolTip(tip_, shown, tools_);
}

void MainFrame::ToolbarActed(const ToolbarAction& action) {
  main_->ApplyToolbarAction(action);
  Refresh();
}

// --- Menus and shortcuts ---

// Only the titles are built with the frame; the items follow from the event
// loop, once the frame is on the screen (or when a menu is wanted sooner).
void MainFrame::BuildMenuBar() {
  for (const MenuItem& top : MainMenu()) {
    // Any top menu's first aboutToShow fills every menu; menus_filled_ makes FillMenus run once.
    QMenu* menu = menuBar()->addMenu(ToQString(top.text));
    connect(menu, &QMenu::aboutToShow, this, &MainFrame::FillMenus);
    top_menus_.push_back(menu);
  }
  file_menu_ = top_menus_.front();
  window_menu_ = top_menus_[kWindowMenuPosition];
  connect(window_menu_, &QMenu::aboutToShow, this, &MainFrame::RebuildWindowList);
  QTimer::singleShot(0, this, &MainFrame::FillMenus);
}

void MainFrame::FillMenus() {
  if (menus_filled_) return;
  menus_filled_ = true;
  const std::vector<MenuItem>& menus = MainMenu();
  for (std::size_t i = 0; i < menus.size(); ++i) AddMenuItems(top_menus_[i], menus[i].children);
  // The count of the menu's fixed items, so RebuildWindowList removes only the document entries
  // after them.
  window_menu_fixed_ = static_cast<int>(window_menu_->actions().size());
}

void MainFrame::AddMenuItems(QMenu* menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    if (item.flags & kMenuSeparator) {
      menu->addSeparator();
    } else if (!item.children.empty()) {
      AddMenuItems(menu->addMenu(ToQString(item.text)), item.children);
    } else {
      QAction* action = menu->addAction(ToQString(item.text));
      const CommandId id = item.command;
      action->setCheckable(item.flags & kMenuChecked);
      action->setChecked(item.flags & kMenuChecked);
      action->setEnabled(!(item.flags & kMenuGrey));
      connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
      connect(action, &QAction::hovered, this,
              [this, id] { main_->menu_hints().ItemSelected(id); });
      // Kept per command, so CommandChanged can update every item bound to it.
      menu_actions_[id].push_back(action);
    }
  }
  // items is captured by reference into the table MainMenu returns, so that table has to outlive
  // the menus. Each opening refreshes the items' command states before the menu shows.
  connect(menu, &QMenu::aboutToShow, this, [this, &items] { RefreshMenu(items); });
  connect(menu, &QMenu::aboutToHide, this, &MainFrame::MenuHidden);
}

void MainFrame::RefreshMenu(const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items)
    if (item.command != 0) CommandChanged(item.command);
  main_->menu_hints().PopupSelected(items);
  status_line_->update();
}

// A menu closed; when no other one took its place, the menu loop ended.
void MainFrame::MenuHidden() {
  // Queued so that when one menu hides as another opens, as when moving along the bar, the check
  // sees the new popup and the menu loop is not ended.
  QTimer::singleShot(0, this, [this] {
    if (!QApplication::activePopupWidget()) main_->menu_hints().MenuClosed();
  });
}

void MainFrame::RecentMenuChanged(const RecentMenuUpdate& update) {
  FillMenus();  // the recent files go among the items
  QList<QAction*> actions = file_menu_->actions();
  // Removes update.removed entries starting at kRecentFilesPosition, stopping early when the menu
  // has fewer actions.
  for (int i = 0; i < update.removed && kRecentFilesPosition + i < actions.size(); ++i) {
    QAction* a = actions[kRecentFilesPosition + i];
    file_menu_->removeAction(a);
    a->deleteLater();
  }
  if (update.items.empty()) return;
  actions = file_menu_->actions();
  // The separator and the new entries all go before the same action, or at the end when there is
  // none, so they appear as separator, then the entries in order.
  QAction* before = kRecentFilesPosition < actions.size() ? actions[kRecentFilesPosition] : nullptr;
  file_menu_->insertSeparator(before);
  for (const RecentMenuItem& item : update.items) {
    auto* action = new QAction(ToQString(item.text), file_menu_);
    const CommandId id = item.id;
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    connect(action, &QAction::hovered, this, [this, id] { main_->menu_hints().ItemSelected(id); });
    file_menu_->insertAction(before, action);
  }
}

// The "&Okno" menu ends with the open documents, the active one checked.
void MainFrame::RebuildWindowList() {
  const QList<QAction*> actions = window_menu_->actions();
  // FillMenus is connected to aboutToShow before this slot, so it has already run and set
  // window_menu_fixed_ when this rebuild starts.
  for (int i = window_menu_fixed_; i < actions.size(); ++i) {
    window_menu_->removeAction(actions[i]);
    actions[i]->deleteLater();
  }
  bool first = true;
  int n = 0;
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot) {
    const DocumentWindow* doc = main_->documents().Document(slot);
    if (!doc) continue;
    // A single separator comes before the first document, and none appears when there are no
    // documents.
    if (first) window_menu_->addSeparator();
    first = false;
    QAction* a =
        window_menu_->addAction(QStringLiteral("&%1 %2").arg(++n).arg(ToQString(doc->Caption())));
    a->setCheckable(true);
    a->setChecked(slot == main_->FocusSlot());
    connect(a, &QAction::triggered, this, [this, slot] { ActivateDocument(slot); });
  }
}

void MainFrame::BuildShortcuts() {
  for (const Accelerator& acc : AcceleratorTable()) {
    auto* action = new QAction(this);
    action->setShortcut(ShortcutOf(acc));
    // With the window context, the keys work anywhere in the frame, including inside its document
    // windows.
    action->setShortcutContext(Qt::WindowShortcut);
    const CommandId id = acc.command;
    // A greyed command's keys do nothing.
    connect(action, &QAction::triggered, this, [this, id] {
      if (main_->commands().IsEnabled(id)) RunCommand(id);
    });
    addAction(action);
  }
}

// --- Commands and the tick ---

void MainFrame::RunCommand(CommandId id) {
  main_->ExecuteCommand(id);
  Refresh();
}

void MainFrame::Tick() {
  main_->Tick();
  // The tick is when the main window brings its window bar up to date.
  window_bar_->update();
  const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
  RefreshModifiers(main_->editor_state(), mods & Qt::ShiftModifier, mods & Qt::ControlModifier);
  // Toolbar hover tracking pauses while the menu hints are tracking a menu.
  if (!main_->menu_hints().Tracking())
    for (ToolbarWidget* t : tools_) t->TickMove();
  Refresh();
}

void MainFrame::Refresh() {
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot) {
    const DocumentWindow* doc = main_->documents().Document(slot);
    if (!doc) continue;
    if (views_[slot]) views_[slot]->Sync();
    const QString caption = ToQString(doc->Caption());
    if (subs_[slot] && subs_[slot]->windowTitle() != caption) subs_[slot]->setWindowTitle(caption);
  }
  // The status line repaints only when the position text has changed.
  if (main_->PositionText() != shown_position_) {
    shown_position_ = main_->PositionText();
    status_line_->update();
  }
  RefreshToolTip();
}

// --- Document windows ---

void MainFrame::DocumentCreated(int slot, TextView& view,
                                const std::optional<WindowPlacement>& placement) {
  auto* dv = new DocumentView(slot, view, *this);
  QMdiSubWindow* sub = mdi_->addSubWindow(dv);
  // The subwindow survives a close: closing goes through the event filter and the core, and
  // DocumentDestroyed deletes it.
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->setWindowIcon(windowIcon());
  sub->installEventFilter(this);
  views_[slot] = dv;
  subs_[slot] = sub;
  const QSize client = ClientSize();
  // A stored placement wins; otherwise NewWindowPlacement derives one from the document count and
  // the client size.
  wanted_[slot] = placement
                      ? *placement
                      : NewWindowPlacement(main_->DocumentCount(), client.width(), client.height());
  FitDocument(slot);
  sub->show();
  ActivateDocument(slot);
}

void MainFrame::DocumentDestroyed(int slot) {
  DocumentView* dv = View(slot);
  if (!dv) return;
  // deleteLater is used because this can run from inside the subwindow's own close event, through
  // the event filter and CloseDocument.
  dv->Detach();
  QMdiSubWindow* sub = subs_[slot];
  views_[slot] = nullptr;
  subs_[slot] = nullptr;
  mdi_->removeSubWindow(sub);
  sub->hide();
  sub->deleteLater();
}

void MainFrame::ActivateDocument(int slot) {
  if (!View(slot)) return;
  mdi_->setActiveSubWindow(subs_[slot]);
  // Focus moves to the view, and the core's focus slot is set to match.
  views_[slot]->setFocus(Qt::OtherFocusReason);
  main_->SetFocusSlot(slot);
  Refresh();
}

void MainFrame::ViewFocused(int slot) { main_->SetFocusSlot(slot); }

// Deactivating the whole main window tells the MDI area "no subwindow";
// the document keeps the focus slot then.
void MainFrame::SubWindowActivated(QMdiSubWindow* sub) {
  if (!sub) return;
  const int slot = SlotOf(sub);
  if (slot != DocumentTable::kNoDocument) main_->SetFocusSlot(slot);
}

int MainFrame::SlotOf(const QObject* sub) const {
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot)
    if (sub && subs_[slot] == sub) return slot;
  return DocumentTable::kNoDocument;
}

void MainFrame::FrameCommand(CommandId id) {
  using Action = void (*)(MainFrame&);
  static const std::unordered_map<CommandId, Action> kActions = {
      {cmd::kArrangeIcons, [](MainFrame& f) { f.ArrangeIcons(); }},
      {cmd::kTile, [](MainFrame& f) { f.mdi_->tileSubWindows(); }},
      {cmd::kCascade, [](MainFrame& f) { f.mdi_->cascadeSubWindows(); }},
      {cmd::kCloseAll, [](MainFrame& f) { f.CloseAll(); }},
      {cmd::kExit, [](MainFrame& f) { f.close(); }},
  };
  if (auto it = kActions.find(id); it != kActions.end()) it->second(*this);
}

void MainFrame::CloseAll() { main_->CloseAll(); }

// Uses the viewport's size, not the MDI area's, so the scroll bars and the area's frame are left
// out.
QSize MainFrame::ClientSize() const { return mdi_->viewport()->size(); }

void MainFrame::FitDocuments() {
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot) FitDocument(slot);
}

// Maximised and minimised windows are the MDI client's to place.
void MainFrame::FitDocument(int slot) {
  QMdiSubWindow* sub = subs_[slot];
  // Normal windows are fitted from their wanted place, so a shrinking client pulls them in and a
  // growing one lets them go back.
  if (!sub || sub->isMaximized() || sub->isMinimized()) return;
  const QSize client = ClientSize();
  const WindowPlacement at = FitInClient(wanted_[slot], client.width(), client.height());
  sub->setGeometry(at.x, at.y, at.width, at.height);
}

// A move or resize that FitDocument did not make is the user's (or tile's
// and cascade's): the window wants that place from now on.
void MainFrame::DocumentMoved(int slot) {
  QMdiSubWindow* sub = subs_[slot];
  if (!sub || sub->isMaximized() || sub->isMinimized()) return;
  const QSize client = ClientSize();
  const QRect g = sub->geometry();
  const WindowPlacement now{g.x(), g.y(), g.width(), g.height()};
  // The setGeometry in FitDocument raises Move and Resize too. Comparing with the fitted place
  // tells that move apart, so wanted_ keeps the unfitted request.
  if (now != FitInClient(wanted_[slot], client.width(), client.height())) wanted_[slot] = now;
}

// Minimised documents line up along the bottom of the client.
void MainFrame::ArrangeIcons() {
  // Example: icons 160 wide go to x 0, 160 and 320, each with its bottom on the viewport's bottom
  // edge.
  int x = 0;
  for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->isMinimized()) continue;
    sub->move(x, mdi_->viewport()->height() - sub->height());
    x += sub->width();
  }
}

// --- Events ---

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
  // A resize of the client re-lays out everything; a move or resize of a document subwindow
  // records its new place.
  if (watched == client_ && event->type() == QEvent::Resize) {
    LayoutFurniture();
  } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
    if (const int slot = SlotOf(watched); slot != DocumentTable::kNoDocument) DocumentMoved(slot);
  } else if (event->type() == QEvent::Close) {
    const int slot = SlotOf(watched);
    if (slot != DocumentTable::kNoDocument) {
      // The document decides (it may ask to save); its window goes through
      // DocumentDestroyed when it agrees.
      event->ignore();
      main_->documents().CloseDocument(slot);
      Refresh();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainFrame::closeEvent(QCloseEvent* event) {
  // Once finished, later close events are accepted without asking again; while the core's CanClose
  // is false, the close is ignored.
  if (finished_ || !main_->CanClose()) {
    event->setAccepted(finished_);
    return;
  }
  // The normal geometry goes into the core's state before Finish runs.
  StorePlacement();
  main_->Finish();
  finished_ = true;
  timer_.stop();
  tip_.hide();
  event->accept();
}

void MainFrame::RestorePlacement() {
  const auto& placement = main_->state().main_window;
  // With no stored placement, or one of zero or negative size, the frame keeps the size the
  // constructor gave it.
  if (!placement || placement->width <= 0 || placement->height <= 0) return;
  setGeometry(placement->x, placement->y, placement->width, placement->height);
}

void MainFrame::StorePlacement() {
  auto& placement = main_->state().main_window;
  if (!placement) placement.emplace();
  // normalGeometry gives the un-maximised place, and each value is stored as a 16-bit integer.
  const QRect g = normalGeometry();
  placement->x = static_cast<std::int16_t>(g.x());
  placement->y = static_cast<std::int16_t>(g.y());
  placement->width = static_cast<std::int16_t>(g.width());
  placement->height = static_cast<std::int16_t>(g.height());
}

}  // namespace vix
