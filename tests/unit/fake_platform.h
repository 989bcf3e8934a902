#pragma once
#include <string>
#include <vector>

#include "dialogs/dialog_template.h"
#include "platform/platform.h"
#include "platform/posix_file_system.h"

namespace vix::test {

// A platform that records what the core asked and answers from queues.
class FakePlatform : public Platform {
 public:
  struct Message {
    MessageIcon icon;
    MessageButtons buttons;
    std::string caption, text;
  };
  std::vector<Message> messages;
  std::vector<MessageAnswer> answers;  // used front to back; default Cancel/No/Ok
  int beeps = 0;
  std::string clipboard;
  bool has_clipboard = false;
  std::optional<std::string> primary;  // the desktop's primary selection
  bool clipboard_fails = false;
  std::vector<std::string> launched;
  ClockTime clock;
  MachineFacts machine;

  MessageAnswer ShowMessage(MessageIcon icon, MessageButtons buttons, std::string_view caption,
                            std::string_view text) override {
    messages.push_back({icon, buttons, std::string(caption), std::string(text)});
    if (!answers.empty()) {
      auto a = answers.front();
      answers.erase(answers.begin());
      return a;
    }
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok
           : buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo
               ? MessageAnswer::No
               : MessageAnswer::Cancel;
  }
  // Dialogs: a test sets `dialog_answer` to edit the values and say OK.
  std::function<bool(const DialogTemplate&, DialogValues&)> dialog_answer;
  bool RunDialog(const DialogTemplate& d, DialogValues& v) override {
    return dialog_answer ? dialog_answer(d, v) : false;
  }
  std::vector<std::optional<std::string>> files;
  std::optional<std::string> ChooseFile(FileDialogKind, std::string_view) override {
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.erase(files.begin());
    return f;
  }
  // The colour picker: the colours it opened on, and the answers used front
  // to back (none left, or nullopt: cancelled).
  std::vector<Rgb> colors_offered;
  std::vector<std::optional<Rgb>> colors;
  std::optional<Rgb> ChooseColor(Rgb initial, std::array<Rgb, 16>&) override {
    colors_offered.push_back(initial);
    if (colors.empty()) return std::nullopt;
    auto c = colors.front();
    colors.erase(colors.begin());
    return c;
  }
  // Popup menus: the names shown, and the command chosen (none: dismissed).
  std::vector<std::string> menus_shown;
  std::optional<CommandId> menu_choice;
  std::vector<PopupPlacement> placements;
  std::optional<CommandId> TrackPopupMenu(std::string_view name, const std::vector<MenuItem>&,
                                          const PopupPlacement& placement = {}) override {
    menus_shown.push_back(std::string(name));
    placements.push_back(placement);
    return menu_choice;
  }
  void Beep() override { ++beeps; }
  bool ClipboardHasText() override { return has_clipboard; }
  std::optional<std::string> GetClipboardText() override {
    if (!has_clipboard) return std::nullopt;
    return clipboard;
  }
  bool SetClipboardText(std::string_view t) override {
    if (clipboard_fails) return false;
    clipboard = std::string(t);
    has_clipboard = true;
    return true;
  }
  void OfferPrimarySelection(std::string_view t) override { primary = std::string(t); }
  std::optional<std::string> GetPrimarySelection() override { return primary; }
  ClockTime Now() override { return clock; }
  bool Launch(std::string_view cmd, std::string_view dir) override {
    launched.push_back(std::string(cmd) + " @ " + std::string(dir));
    return true;
  }
  bool OpenInBrowser(std::string_view) override { return true; }
  bool ShowHelp(std::string_view, int) override { return true; }
  void QuitHelp(std::string_view) override {}
  bool Associate(std::string_view, std::string_view) override { return true; }
  bool ExitWindows() override { return false; }
  int busy_depth = 0;
  void SetBusyCursor(bool on) override { busy_depth += on ? 1 : -1; }
  // Polls of a long operation; the poll numbered `key_at_poll` (from 1)
  // finds a key pressed.
  int polls = 0;
  int key_at_poll = 0;
  bool KeyPressedMeanwhile() override { return ++polls == key_at_poll; }
  MachineFacts Machine() override { return machine; }
  bool CapsLockOn() override { return false; }
  bool NumLockOn() override { return false; }
  // The real files unless a test puts a failing double in their place.
  FileSystem* file_system = &PosixFileSystem();
  FileSystem& Files() override { return *file_system; }
};

}  // namespace vix::test
