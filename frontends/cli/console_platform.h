#pragma once
#include <string>
#include <vector>

#include "platform/platform.h"

namespace vix {

// The platform of the command-line modes (--check, --export), where nobody
// is there to answer: messages are kept for the caller to print, questions
// get their cautious answer (No, Cancel), dialogs and pickers are
// cancelled, and nothing outside the program is started. Files are the
// machine's own.
class ConsolePlatform : public Platform {
 public:
  // The texts of the messages shown since the last call, oldest first.
  std::vector<std::string> TakeMessages();

  MessageAnswer ShowMessage(MessageIcon icon, MessageButtons buttons, std::string_view caption,
                            std::string_view text) override;
  bool RunDialog(const DialogTemplate&, DialogValues&) override { return false; }
  std::optional<std::string> ChooseFile(FileDialogKind, std::string_view) override {
    return std::nullopt;
  }
  std::optional<Rgb> ChooseColor(Rgb, std::array<Rgb, 16>&) override { return std::nullopt; }
  std::optional<CommandId> TrackPopupMenu(std::string_view, const std::vector<MenuItem>&,
                                          const PopupPlacement&) override {
    return std::nullopt;
  }
  void Beep() override {}
  bool ClipboardHasText() override { return false; }
  std::optional<std::string> GetClipboardText() override { return std::nullopt; }
  bool SetClipboardText(std::string_view) override { return false; }
  void OfferPrimarySelection(std::string_view) override {}
  std::optional<std::string> GetPrimarySelection() override { return std::nullopt; }
  ClockTime Now() override;
  MachineFacts Machine() override { return ReadMachineFacts(); }
  bool Launch(std::string_view, std::string_view) override { return false; }
  bool OpenInBrowser(std::string_view) override { return false; }
  bool ShowHelp(std::string_view, int) override { return false; }
  void QuitHelp(std::string_view) override {}
  bool Associate(std::string_view, std::string_view) override { return false; }
  bool ExitWindows() override { return false; }
  void SetBusyCursor(bool) override {}
  bool KeyPressedMeanwhile() override { return false; }
  bool CapsLockOn() override { return false; }
  bool NumLockOn() override { return false; }
  FileSystem& Files() override;

 private:
  std::vector<std::string> messages_;
};

// A message as one line for a terminal: its line breaks become blanks.
std::string OneLine(std::string_view text);

}  // namespace vix
