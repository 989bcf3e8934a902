#pragma once
#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <string>

#include "frontends/qt/dialog_field_hooks.h"
#include "platform/platform.h"
#include "platform/posix_file_system.h"

class QTranslator;
class QWidget;

namespace vix {

class HelpViewer;

// The desktop implementation of Platform with Qt Widgets. Needs a running
// QApplication. Dialogs and message boxes belong to the modal window on
// top, else to the owner set here (the main frame), else to none. Qt's own
// colour dialog speaks Czech where Qt's translation is installed.
class QtPlatform : public Platform {
 public:
  explicit QtPlatform(QWidget* owner = nullptr);
  ~QtPlatform() override;

  void SetOwner(QWidget* owner) { owner_ = owner; }
  // The program's typing rules for the text fields of every dialog.
  void SetDialogFieldHooks(DialogFieldHooks hooks) { field_hooks_ = std::move(hooks); }
  // Who shows the hints of a popup menu's items while it is open.
  struct PopupMenuHooks {
    std::function<void(CommandId)> hovered;
    std::function<void()> closed;
  };
  void SetPopupMenuHooks(PopupMenuHooks hooks) { popup_hooks_ = std::move(hooks); }

  MessageAnswer ShowMessage(MessageIcon icon, MessageButtons buttons, std::string_view caption,
                            std::string_view text) override;
  bool RunDialog(const DialogTemplate& dialog, DialogValues& values) override;
  std::optional<std::string> ChooseFile(FileDialogKind kind, std::string_view start) override;
  std::optional<Rgb> ChooseColor(Rgb initial, std::array<Rgb, 16>& custom_colors) override;
  std::optional<CommandId> TrackPopupMenu(std::string_view menu_name,
                                          const std::vector<MenuItem>& items,
                                          const PopupPlacement& placement = {}) override;
  void Beep() override;

  // Document text goes out with LF line breaks and comes in with CR LF.
  bool ClipboardHasText() override;
  std::optional<std::string> GetClipboardText() override;
  bool SetClipboardText(std::string_view utf8) override;
  // X11's selection; nothing where the desktop has none.
  void OfferPrimarySelection(std::string_view utf8) override;
  std::optional<std::string> GetPrimarySelection() override;

  ClockTime Now() override;

  bool Launch(std::string_view command_line, std::string_view working_directory) override;
  bool OpenInBrowser(std::string_view target) override;
  bool ShowHelp(std::string_view help_file, int context) override;
  void QuitHelp(std::string_view help_file) override;
  bool Associate(std::string_view key, std::string_view value) override;
  bool ExitWindows() override;

  void SetBusyCursor(bool on) override;
  // Handles the pending events at most every few milliseconds, so that a
  // walk over many small files does not spend its time there.
  bool KeyPressedMeanwhile() override;
  MachineFacts Machine() override { return ReadMachineFacts(); }
  bool CapsLockOn() override;
  bool NumLockOn() override;
  FileSystem& Files() override { return PosixFileSystem(); }

 private:
  QWidget* Parent() const;

  QWidget* owner_;
  std::unique_ptr<QTranslator> qt_czech_;
  DialogFieldHooks field_hooks_;
  PopupMenuHooks popup_hooks_;
  int busy_depth_ = 0;
  QElapsedTimer since_events_;
  std::unique_ptr<HelpViewer> help_;
};

}  // namespace vix
