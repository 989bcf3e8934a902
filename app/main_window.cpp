#include "app/main_window.h"

#include <filesystem>
#include <system_error>

#include "app/configuration_file.h"
#include "app/document_commands.h"
#include "dialogs/about_dialog.h"
#include "editor/encoding_switch.h"
#include "editor/search.h"
#include "platform/command_ids.h"
#include "platform/platform.h"
#include "resources/toolbar_data.h"

namespace vix {

MainWindow::MainWindow(Platform& platform, FrameView& frame, std::string config_path,
                       std::string help_file, std::string recovery_directory,
                       std::vector<std::string> command_line_files)
    : platform_(platform),
      frame_(frame),
      config_path_(std::move(config_path)),
      command_line_files_(std::move(command_line_files)),
      help_file_(std::move(help_file)),
      files_(status_, config_.settings),
      documents_(platform_, files_, recent_, *this),
      hub_(*this),
      toolbars_{Toolbar(ToolUpData(), DockSide::kTop, 1, hover_),
                Toolbar(ToolLeftData(), DockSide::kLeft, 2, hover_),
                Toolbar(ToolRightData(), DockSide::kRight, 3, hover_)},
      menu_hints_(status_, platform_, status_state_),
      caption_width_([](std::string_view text, bool bold) {
        return static_cast<int>(text.size()) * (bold ? 7 : 6);
      }) {
  BuildMainCommands();
  BuildDocumentCommands();
  RegisterHubCommands();
  BuildLinkCommands();
  BuildUserTagCommands();
  BuildPreviewCommands();
  if (!recovery_directory.empty()) recovery_.emplace(platform_.Files(), recovery_directory);
}

MainWindow::~MainWindow() = default;

void MainWindow::Start() {
  LoadConfiguration();
  SetDocumentCommands(false);
  documents_.RestoreDesktop(config_.desktop);
  config_.desktop.clear();
}

void MainWindow::OfferRecoveredTexts() {
  if (!recovery_) return;
  for (const std::filesystem::path& file : recovery_->Leftovers()) {
    const std::optional<RecoveredText> recovered = recovery_->Read(file);
    std::error_code ec;
    if (!recovered) continue;  // not ours to judge or remove
    const std::string shown = recovered->name.empty() ? kUntitledCaption : recovered->name;
    if (platform_.ShowMessage(MessageIcon::Question, MessageButtons::YesNo, "Vix",
                              "Obnovit neuložené změny souboru " + shown + "?") ==
        MessageAnswer::Yes) {
      DocumentWindow* doc =
          documents_.CheckLimit()
              ? (recovered->name.empty() ? documents_.CreateUntitled()
                                         : documents_.OpenDocumentFile(recovered->name))
              : nullptr;
      // Kept for the next start when no window could take it.
      if (!doc) continue;
      // The text was kept in its document's encoding, which the reopened
      // file gives again.
      doc->ReplaceText(DecodeText(recovered->text, {doc->Encoding().text, false}), 0, 0);
      doc->SetStyle(recovered->style);
    }
    std::filesystem::remove(file, ec);
  }
}

void MainWindow::KeepUnsavedTexts() {
  if (!recovery_) return;
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot)
    recovery_->Tick(slot, documents_.Document(slot));
}

void MainWindow::LoadConfiguration() {
  config_ = ConfigurationFile(config_path_, platform_).Read();
  recent_.SetAll(config_.recent_files);
  search_ = SearchRecord{};
  search_.search_text = Cp1250Characters(config_.search_text);
  if (!config_.working_directory.empty()) {
    std::error_code ec;
    std::filesystem::current_path(config_.working_directory, ec);
  }
  frame_.ConfigurationLoaded();
  DialogValues about;
  platform_.RunDialog(AboutDialog(), about);
}

void MainWindow::SaveConfiguration() {
  config_.recent_files = recent_.All();
  // The file keeps cp1250 bytes: a character without a cp1250 form is kept
  // as its reference, as in a cp1250 document.
  config_.search_text =
      EncodeText(search_.search_text, DocumentEncoding{}).substr(0, kSearchTextKept);
  std::error_code ec;
  config_.working_directory = std::filesystem::current_path(ec).string();
  config_.desktop.clear();
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot) {
    const DocumentWindow* doc = documents_.Document(slot);
    if (!doc || doc->FileName().empty()) continue;
    config_.desktop.push_back(
        {doc->FileName(), doc->SelStart(), doc->SelEnd(), View(slot)->TopLine()});
  }
  ConfigurationFile(config_path_, platform_).Write(config_);
}

bool MainWindow::CanClose() { return documents_.QueryClose(); }

void MainWindow::CloseAll() {
  if (!documents_.QueryClose()) return;
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot)
    if (documents_.Document(slot)) documents_.DestroyDocument(slot);
}

void MainWindow::Finish() {
  SaveConfiguration();
  if (!help_file_.empty()) platform_.QuitHelp(help_file_);
}

void MainWindow::SetFocusSlot(int slot) {
  // While a window goes, the front end's own focus moves are no choice of
  // the user's: the focus history decides once it is gone.
  if (window_closing_) return;
  focus_history_.Focused(slot);
  const int old = documents_.ActiveDocument();
  if (old != slot) {
    if (TextView* v = View(old)) v->SetFocus(false);
    documents_.SetFocusSlot(slot);
    if (TextView* v = View(slot)) v->SetFocus(true);
  }
  // Also when the focus comes back to the same window: the user may have
  // changed its file in another program meanwhile.
  CatchUpWithDisk(slot);
}

void MainWindow::CatchUpWithDisk(int slot) {
  TextView* view = View(slot);
  // The question asked moves the focus away and back; that must not ask again.
  if (!view || checking_disk_) return;
  checking_disk_ = true;
  files_.ReloadIfChanged(*view);
  checking_disk_ = false;
}

TextView* MainWindow::View(int slot) const {
  if (slot < 0 || slot >= DocumentTable::kSlots || !uis_[slot]) return nullptr;
  return &uis_[slot]->view;
}

MainWindow::DocumentUi* MainWindow::ActiveUi() const {
  const int slot = documents_.ActiveDocument();
  if (slot < 0 || slot >= DocumentTable::kSlots) return nullptr;
  return uis_[slot].get();
}

TextView* MainWindow::ActiveView() const { return View(documents_.ActiveDocument()); }

void MainWindow::SetDocumentCommands(bool on) {
  for (CommandId id : DocumentCommands()) EnableCommand(id, on);
  EnableCommand(kRepeatCommand, on && hub_.LastCommand() != 0);
  RebuildRecentFilesMenu();
  for (auto [id, on] : KeyboardCheckMarks(config_.keyboard)) commands_.Check(id, on);
  if (!tools_greyed_) {
    // vix behaves as the later Windows: the 3.1 accessories are grey.
    for (CommandId id : Windows31Tools()) EnableCommand(id, false);
    tools_greyed_ = true;
  }
}

void MainWindow::OpenRecentFile(int n) {
  documents_.OpenRecentFile(static_cast<CommandId>(cmd::kFirstRecentFile - 1 + n));
}

void MainWindow::ShowHelp(int context) {
  if (!help_file_.empty() && !platform_.ShowHelp(help_file_, context)) help_file_.clear();
  if (help_file_.empty())
    platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, "Nápověda",
                          "Soubor s nápovědou není dostupný");
}

// Nothing in the program answers the command: it does nothing, as the
// pending commands of the registry do.
void MainWindow::DefaultProcessing(CommandId) {}

void MainWindow::Find(TextView& view) { FindCommand(&view, search_); }

void MainWindow::Replace(TextView& view) { ReplaceCommand(&view, search_); }

void MainWindow::FindNext(TextView& view) { FindNextCommand(&view, search_); }

void MainWindow::Save(DocumentWindow& doc) { files_.Save(doc); }

// The status line shows the new format at once.
void MainWindow::ShowFormatNow() {
  status_state_.Invalidate();
  if (!status_state_.Held()) UpdateStatus();
}

void MainWindow::ToggleLineEndStyle(DocumentWindow& doc) {
  vix::ToggleLineEndStyle(doc);
  ShowFormatNow();
}

void MainWindow::SwitchEncoding(TextView& view) {
  if (vix::SwitchEncoding(view)) ShowFormatNow();
}

void MainWindow::DocumentWindowCreated(int slot, DocumentWindow& doc,
                                       const std::optional<WindowPlacement>& placement) {
  uis_[slot] = std::make_unique<DocumentUi>(doc, platform_, config_.settings, config_.tag_colors,
                                            editor_state_);
  doc.SetObserver(&uis_[slot]->view);
  editor_state_.shift_down = false;
  frame_.DocumentCreated(slot, uis_[slot]->view, placement);
}

void MainWindow::DocumentWindowDestroyed(int slot, DocumentWindow& doc) {
  // Another document may come to the same address with the same revision.
  shown_caret_.reset();
  primary_offer_.Forget(doc);
  if (recovery_) recovery_->Forget(slot);
  const int focus = documents_.ActiveDocument();
  if (focus == slot) documents_.SetFocusSlot(DocumentTable::kNoDocument);
  const int next = focus_history_.Closed(slot);
  window_closing_ = true;
  frame_.DocumentDestroyed(slot);
  window_closing_ = false;
  doc.SetObserver(nullptr);
  uis_[slot].reset();
  const bool hand_over = focus == slot || focus == DocumentTable::kNoDocument;
  if (hand_over && next != DocumentTable::kNoDocument) frame_.ActivateDocument(next);
}

void MainWindow::RebuildRecentFilesMenu() {
  if (auto update = recent_.RebuildMenu()) frame_.RecentMenuChanged(*update);
}

}  // namespace vix
