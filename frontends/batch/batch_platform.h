#pragma once
#include <array>
#include <deque>
#include <optional>
#include <ostream>
#include <string>

#include "frontends/batch/batch_script.h"
#include "frontends/batch/dialog_answer.h"
#include "frontends/batch/transcript.h"
#include "platform/platform.h"
#include "platform/posix_file_system.h"

namespace vix {

// The platform of `vix --batch`: every question is answered from answers
// the script queued, every visible effect is written to `out` as a
// transcript line. A question without a queued answer takes its default
// (message boxes: cancel, no for Yes/No, ok for OK; everything else:
// cancel) and its line says "(unanswered)". An answer that does not fit
// its question throws ScriptError. Nothing outside the program happens:
// programs, the browser, help, the association and ending the session are
// only printed, and the clipboard is private to the run.
class BatchPlatform : public Platform {
 public:
  explicit BatchPlatform(std::ostream& out) : out_(out) {}

  // Queues the answer of an `answer`, `dialog`, `file`, `color`, `popup` or
  // `fail` directive; false for any other directive.
  bool QueueAnswer(const Directive& d);
  // From now on the clock stands at `time` (the `clock` directive).
  void FixClock(const ClockTime& time) { fixed_clock_ = time; }
  void FixMachine(const MachineFacts& machine) { fixed_machine_ = machine; }
  MachineFacts Machine() override { return fixed_machine_ ? *fixed_machine_ : ReadMachineFacts(); }
  // Set while the program starts, before the script's first directive.
  void SetStartingUp(bool starting_up) { starting_up_ = starting_up; }

  MessageAnswer ShowMessage(MessageIcon icon, MessageButtons buttons, std::string_view caption,
                            std::string_view text) override;
  // The settings of the next answer queued for this template are made in
  // order, then OK or Cancel is pressed. A refused OK (range check or the
  // dialog's own check, shown as a "Validator" message box) or an OK that is
  // greyed leaves the dialog open for the next queued answer of the same
  // template; without one it is cancelled. Cancel restores the values.
  // `show` and `buttons` in an answer print the controls as they stand. The
  // About box shown at start-up needs no answer: unanswered, it closes with
  // OK.
  bool RunDialog(const DialogTemplate& dialog, DialogValues& values) override;
  // The program's own file dialog, each queued `file` answer typed into it
  // until it closes; it moves the current directory as on the desktop. An
  // image chosen is followed by the dialog's information line for it.
  std::optional<std::string> ChooseFile(FileDialogKind kind, std::string_view start) override;
  std::optional<Rgb> ChooseColor(Rgb initial, std::array<Rgb, 16>& custom_colors) override;
  // Where the menu would open does not show in a transcript.
  std::optional<CommandId> TrackPopupMenu(std::string_view menu_name,
                                          const std::vector<MenuItem>& items,
                                          const PopupPlacement& placement = {}) override;
  void Beep() override;

  bool ClipboardHasText() override { return clipboard_.has_value(); }
  std::optional<std::string> GetClipboardText() override { return clipboard_; }
  bool SetClipboardText(std::string_view utf8) override;
  // Private to the run as well; no directive reads it.
  void OfferPrimarySelection(std::string_view utf8) override { primary_ = std::string(utf8); }
  std::optional<std::string> GetPrimarySelection() override { return primary_; }

  ClockTime Now() override;

  // These four print their line and fail when a `fail` of their kind is
  // queued, else succeed.
  bool Launch(std::string_view command_line, std::string_view working_directory) override;
  bool OpenInBrowser(std::string_view target) override;
  bool ShowHelp(std::string_view help_file, int context) override;
  void QuitHelp(std::string_view help_file) override;
  bool Associate(std::string_view key, std::string_view value) override;
  bool ExitWindows() override;

  // A transcript has no cursor to show.
  void SetBusyCursor(bool) override {}
  // A script presses no key while the program works.
  bool KeyPressedMeanwhile() override { return false; }

  bool CapsLockOn() override { return false; }
  bool NumLockOn() override { return false; }
  FileSystem& Files() override { return PosixFileSystem(); }

 private:
  struct QueuedMessage {
    int line;
    MessageAnswer answer;
  };
  template <typename T>
  struct Queued {
    int line;
    std::optional<T> value;  // nothing: cancel
  };

  // The outside services a `fail` directive makes fail once.
  enum class Service { Launch, Browser, Associate, ExitWindows, kCount };

  void Print(const std::string& line);
  void PrintControls(const DialogTemplate& dialog, const DialogValues& values, SettingKind what);
  // Whether a failure of `service` was queued; takes it.
  bool TakeFailure(Service service);
  std::optional<DialogAnswer> TakeDialogAnswer(std::string_view name);
  bool PressOk(const DialogTemplate& dialog, DialogValues& values);

  std::ostream& out_;
  std::deque<QueuedMessage> messages_;
  std::deque<DialogAnswer> dialogs_;
  std::deque<Queued<std::string>> files_;
  std::deque<Queued<Rgb>> colors_;
  std::deque<Queued<CommandId>> popups_;
  std::array<int, std::size_t(Service::kCount)> failures_{};
  std::optional<std::string> clipboard_;
  std::optional<std::string> primary_;
  std::optional<ClockTime> fixed_clock_;
  std::optional<MachineFacts> fixed_machine_;
  bool starting_up_ = false;
};

}  // namespace vix
