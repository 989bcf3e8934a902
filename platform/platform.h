#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_id.h"
#include "platform/machine_facts.h"
#include "platform/platform_types.h"

namespace vix {

struct DialogTemplate;
class DialogValues;
class FileSystem;
struct MenuItem;

// Everything the core needs from the desktop: questions to the user, the
// clipboard, the clock and other programs. The Qt front end implements it
// with real widgets; the batch front end answers from a script and prints a
// transcript. Texts are UTF-8 unless a parameter says cp1250.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual MessageAnswer ShowMessage(MessageIcon icon, MessageButtons buttons,
                                    std::string_view caption, std::string_view text) = 0;

  // Runs a modal dialog built from a template; the values go in filled from
  // the caller's record and come back edited. True when OK closed it.
  virtual bool RunDialog(const DialogTemplate& dialog, DialogValues& values) = 0;

  // `start` is what the caller hands the dialog: a pattern such as "*.txt"
  // or a start path. Returns the absolute path chosen.
  virtual std::optional<std::string> ChooseFile(FileDialogKind kind, std::string_view start) = 0;

  virtual std::optional<Rgb> ChooseColor(Rgb initial, std::array<Rgb, 16>& custom_colors) = 0;

  // Shows a popup menu by resource name; returns the command chosen.
  virtual std::optional<CommandId> TrackPopupMenu(std::string_view menu_name,
                                                  const std::vector<MenuItem>& items,
                                                  const PopupPlacement& placement = {}) = 0;

  virtual void Beep() = 0;

  // The system clipboard holding text, as UTF-8 with CR LF line breaks.
  virtual bool ClipboardHasText() = 0;
  virtual std::optional<std::string> GetClipboardText() = 0;
  virtual bool SetClipboardText(std::string_view utf8) = 0;
  // The desktop's primary selection (X11): the text selected last in any
  // program, which a middle click pastes. Offering it leaves the clipboard
  // alone; a desktop without one keeps nothing and gives nothing.
  virtual void OfferPrimarySelection(std::string_view utf8) = 0;
  virtual std::optional<std::string> GetPrimarySelection() = 0;

  virtual ClockTime Now() = 0;
  virtual MachineFacts Machine() = 0;

  // Starts a program from a command line split into arguments (never through
  // a shell). False when it could not be started.
  virtual bool Launch(std::string_view command_line, std::string_view working_directory) = 0;
  // Hands a file or URL to the desktop's browser.
  virtual bool OpenInBrowser(std::string_view target) = 0;
  // Help viewer: show a topic by context number, or tell it we are done.
  virtual bool ShowHelp(std::string_view help_file, int context) = 0;
  virtual void QuitHelp(std::string_view help_file) = 0;
  virtual bool Associate(std::string_view key, std::string_view value) = 0;
  virtual bool ExitWindows() = 0;

  // The hourglass while a long operation runs on the user-interface thread.
  virtual void SetBusyCursor(bool on) = 0;
  // Called between the steps of a long operation on the user-interface
  // thread: the desktop handles what is pending (repaints, resizing) while
  // the user's input goes to no window. True when a key was pressed since
  // the last call; the key is taken.
  virtual bool KeyPressedMeanwhile() = 0;

  // Keyboard lock states for the indicator panel.
  virtual bool CapsLockOn() = 0;
  virtual bool NumLockOn() = 0;

  // Where documents, the configuration and exports are read and written.
  virtual FileSystem& Files() = 0;
};

}  // namespace vix
