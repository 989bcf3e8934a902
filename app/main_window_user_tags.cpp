#include <filesystem>

#include "app/main_window.h"
#include "platform/command_ids.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr const char* kNewFileCaption = "Uživatelem definované tagy";

}  // namespace

// The menu answers to the main window; opening and renewing the file and
// inserting an entry pass through the hub, so the repeat does them again.
void MainWindow::BuildUserTagCommands() {
  main_commands_.emplace(cmd::kUserTagChoice, [this] { ChooseUserTag(); });
  const HubCommand commands[] = {
      {cmd::kUserTagFileOpen, cmd::kUserTagFileOpen,
       [this](CommandHub&, CommandId) { documents_.OpenDocumentFile(UserTagFilePath()); }},
      {cmd::kUserTagFileNew, cmd::kUserTagFileNew,
       [this](CommandHub&, CommandId) { NewUserTagFile(); }},
      {cmd::kFirstUserTag, cmd::kLastUserTag,
       [this](CommandHub& hub, CommandId id) { user_tags_.Insert(hub.ActiveDocument(), id); }},
  };
  hub_.Register(commands);
}

// vix.usr beside the configuration file.
std::string MainWindow::UserTagFilePath() const {
  return (std::filesystem::path(config_path_).parent_path() / "vix.usr").string();
}

void MainWindow::ChooseUserTag() {
  const std::string path = UserTagFilePath();
  // Changes made to the file in a window count; a window without changes
  // is not written, so that it cannot undo another program's edit.
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot) {
    DocumentWindow* doc = documents_.Document(slot);
    if (doc && doc->IsModified() && SameDocumentFile(doc->FileName(), path)) files_.Save(*doc);
  }
  const std::optional<std::string> bytes = ReadUserTagFile(platform_.Files(), path);
  if (!bytes) {
    if (platform_.ShowMessage(
            MessageIcon::Exclamation, MessageButtons::YesNo, "Vix",
            "Soubor " + path + " se nepodařilo otevřít.\r\n\r\nVytvořit nový ?") ==
        MessageAnswer::Yes)
      WriteUserTagFile();
    return;
  }
  const PopupMenu menu = user_tags_.Build(ParseUserTags(*bytes, platform_.Now()));
  if (auto id = platform_.TrackPopupMenu(menu.name, menu.items, menu.placement))
    ExecuteCommand(*id);
}

void MainWindow::NewUserTagFile() {
  if (platform_.ShowMessage(
          MessageIcon::Exclamation, MessageButtons::YesNoCancel, kNewFileCaption,
          "Všechna data z původního souboru budou ztracena !\r\n\r\nPokračovat ?") ==
      MessageAnswer::Yes)
    WriteUserTagFile();
}

void MainWindow::WriteUserTagFile() {
  const std::string path = UserTagFilePath();
  if (!WriteUserTagTemplate(platform_.Files(), path))
    platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, "Chyba při zápisu",
                          "Soubor " + path + " se nepodařilo vytvořit.");
}

}  // namespace vix
