#include <filesystem>
#include <string>
#include <system_error>

#include "app/main_window.h"
#include "app/tag_deletion.h"
#include "authoring/document_check.h"
#include "authoring/text_export.h"
#include "editor/search.h"
#include "dialogs/about_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/tag_colors_dialog.h"
#include "platform/platform.h"
#include "resources/tag_popup_menus.h"

namespace vix {
namespace {

constexpr const char* kDocumentationFile = "vix_doc.txt";

}  // namespace

// The commands the main window answers itself. To add one, add a row; the
// focus window's table comes first and the hub after.
void MainWindow::BuildMainCommands() {
  main_commands_ = {
      {24331, [this] { documents_.NewDocument(); }},
      {24332, [this] { documents_.OpenDocument(); }},
      {536, [this] { documents_.SaveAll(); }},
      {535, [this] { NextWindow(); }},
      {105, [this] { ShowTip(); }},
      {113, [this] { ShowTagMenu(StylesMenu()); }},
      {696, [this] { ShowTagMenu(FormsMenu()); }},
      {101, [this] { ShowDocumentation(); }},
      {697, [this] { DeleteTagUnderCaret(); }},
      {111, [this] { CheckDocument(); }},
      {110, [this] { ExportToText(documents_.ActiveWindow(), platform_, status_); }},
      {112, [this] { GoToLineCommand(documents_.ActiveWindow(), go_to_line_); }},
      {537, [this] { ToggleKeyboard(&ToggleZYSwap, config_.keyboard.zy_swap); }},
      {538, [this] { ToggleKeyboard(&ToggleCzechKeyboard, config_.keyboard.czech_keyboard); }},
      {501, [this] {
         DialogValues values;
         platform_.RunDialog(AboutDialog(), values);
       }},
      {107, [this] {
         EditOptions(platform_, {config_.settings, config_.tag_colors, config_.custom_colors});
         RepaintDocuments();
       }},
      {120, [this] {
         if (EditTagColors(platform_, config_.tag_colors, config_.custom_colors))
           config_.settings.colour_tags = true;
         RepaintDocuments();
       }},
  };
}

// The views read the settings and colours as they paint.
void MainWindow::RepaintDocuments() {
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot)
    if (TextView* view = View(slot)) view->RepaintRequested();
}

// Editing commands a document window answers while it has the focus.
void MainWindow::BuildDocumentCommands() {
  document_commands_ = {
      {24320, [](DocumentWindow& d) { d.CutToClipboard(); }},
      {24321, [](DocumentWindow& d) { d.CopyToClipboard(); }},
      {24322, [](DocumentWindow& d) {
         d.PasteFromClipboard();
         d.RepaintAll();
       }},
      {24323, [](DocumentWindow& d) { d.DeleteSelection(); }},
      {24325, [](DocumentWindow& d) { d.Undo(); }},
  };
}

bool MainWindow::HandleFocusCommand(CommandId id) {
  DocumentWindow* doc = documents_.ActiveWindow();
  if (!doc) return false;
  if (ActiveUi()->keys.HandleCommand(id)) return true;
  auto it = document_commands_.find(id);
  if (it == document_commands_.end()) return false;
  it->second(*doc);
  return true;
}

void MainWindow::ExecuteCommand(CommandId id) {
  if (HandleFocusCommand(id)) return;
  if (auto it = main_commands_.find(id); it != main_commands_.end()) {
    it->second();
    return;
  }
  hub_.Dispatch(id);
}

// The style and form buttons: the chosen item arrives as an ordinary command.
void MainWindow::ShowTagMenu(const PopupMenu& menu) {
  if (auto id = platform_.TrackPopupMenu(menu.name, menu.items, menu.placement))
    ExecuteCommand(*id);
}

void MainWindow::DeleteTagUnderCaret() {
  DocumentWindow* doc = documents_.ActiveWindow();
  if (!doc) return;
  if (TagDeletion(*doc, platform_, status_) == StatusRefresh::AtNextTick) {
    status_state_.Release();
    status_state_.Invalidate();
  }
}

void MainWindow::CheckDocument() {
  DocumentWindow* doc = documents_.ActiveWindow();
  if (!doc) return;
  if (auto hold = DocumentCheck(*doc, platform_, status_)) status_state_.Hold(*hold);
  // The progress text goes at the next tick, unless a problem is held.
  status_state_.Invalidate();
}

void MainWindow::ToggleKeyboard(StatusNotice (*toggle)(bool&), bool& switch_on) {
  const StatusNotice notice = toggle(switch_on);
  status_.SetTextColor(notice.color);
  status_.ShowText(notice.text);
  for (auto [id, on] : KeyboardCheckMarks(config_.keyboard)) commands_.Check(id, on);
}

void MainWindow::NextWindow() {
  if (documents_.DocumentCount() < 2) return;
  const int j = documents_.ActiveDocument();
  if (j == DocumentTable::kNoDocument) return;
  for (int step = 1; step < DocumentTable::kSlots; ++step) {
    const int slot = (j + step) % DocumentTable::kSlots;
    if (documents_.Document(slot)) {
      frame_.ActivateDocument(slot);
      return;
    }
  }
}

void MainWindow::ShowDocumentation() {
  // The documentation lies beside the help file; the launcher maps the
  // Windows program name to the desktop's text viewer.
  std::string path = help_file_.empty()
                         ? std::string(kDocumentationFile)
                         : help_file_.substr(0, help_file_.rfind('/') + 1) + kDocumentationFile;
  if (path.find(' ') != std::string::npos) path = "\"" + path + "\"";
  std::error_code ec;
  const std::string cwd = std::filesystem::current_path(ec).string();
  if (!platform_.Launch("NOTEPAD.EXE " + path, cwd))
    platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, "Vix - Chyba",
                          "Nepodařilo se spustit NOTEPAD.EXE");
}

}  // namespace vix
