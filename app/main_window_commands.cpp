/*
 * Builds the main window's command tables and routes every command through them. ExecuteCommand
 * tries the focus document first (its KeyEditing, then the editing table), then the main window's
 * own table, then the hub, and afterwards offers any new selection. The main and editing tables
 * are hash maps of lambdas capturing this. The hub rows make a command count for the repeat.
 * HandlerOf answers in the same order as RouteCommand without running anything. Some handlers
 * re-enter ExecuteCommand, such as popup menus and the import's exit.
 */
#include <filesystem>
#include <string>
#include <system_error>

#include "app/colour_to_clipboard.h"
#include "app/file_information.h"
#include "app/main_window.h"
#include "app/tag_deletion.h"
#include "app/tag_help.h"
#include "authoring/dbf_import.h"
#include "authoring/document_check.h"
#include "authoring/generated_table.h"
#include "authoring/table_from_text.h"
#include "authoring/text_export.h"
#include "dialogs/about_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/tag_colors_dialog.h"
#include "editor/search.h"
#include "editor/view_edits.h"
#include "platform/command_ids.h"
#include "platform/current_directory.h"
#include "platform/platform.h"
#include "platform/program_paths.h"
#include "resources/tag_popup_menus.h"
#include "tools/htm_association.h"
#include "tools/launcher_table.h"
#include "tools/system_tools.h"

namespace vix {
namespace {

constexpr const char* kDocumentationFile = "vix_doc.txt";
// Help topics of the help commands.
constexpr int kContentsTopic = 299, kQuestionsTopic = 401, kJavaScriptTopic = 403;

}  // namespace

// The commands the main window answers itself. To add one, add a row; the
// focus window's table comes first and the hub after.
void MainWindow::BuildMainCommands() {
  // Assignment replaces the whole table, so this must run before BuildLinkCommands and
  // BuildPreviewCommands, which emplace into it. Because emplace never overwrites, a row here wins
  // over a later emplace with the same id.
  main_commands_ = {
      {cmd::kNew, [this] { documents_.NewDocument(); }},
      {cmd::kOpen, [this] { documents_.OpenDocument(); }},
      {cmd::kSaveAll, [this] { documents_.SaveAll(); }},
      {cmd::kNextWindow, [this] { NextWindow(); }},
      {cmd::kTips, [this] { ShowTip(); }},
      {cmd::kStylesMenu, [this] { ShowTagMenu(StylesMenu()); }},
      {cmd::kFormsMenu, [this] { ShowTagMenu(FormsMenu()); }},
      {cmd::kDocumentation, [this] { ShowDocumentation(); }},
      {cmd::kDeleteTag, [this] { DeleteTagUnderCaret(); }},
      {cmd::kCheckDocument, [this] { CheckDocument(); }},
      {cmd::kFindFiles, [this] { SearchFiles(); }},
      {cmd::kInformation,
       [this] {
         platform_.ShowMessage(MessageIcon::Information, MessageButtons::Ok,
                               kFileInformationCaption,
                               FileInformationText(documents_.ActiveWindow(), platform_.Machine()));
       }},
      {cmd::kTagHelp,
       [this] {
         // The help topic is derived from the active document; with no document, nothing opens.
         if (const DocumentWindow* doc = documents_.ActiveWindow()) ShowHelp(TagHelpContext(*doc));
       }},
      {cmd::kBasicStructure, [this] { BasicStructure(); }},
      {cmd::kFramesetStructure, [this] { FramesetStructure(); }},
      {cmd::kTable, [this] { TableFromText(documents_.ActiveWindow(), platform_, color_picker_); }},
      {cmd::kExportText, [this] { ExportToText(documents_.ActiveWindow(), platform_, status_); }},
      {cmd::kGoToLine, [this] { GoToLineCommand(ActiveView(), go_to_line_); }},
      {cmd::kZYSwap, [this] { ToggleKeyboard(&ToggleZYSwap, config_.keyboard.zy_swap); }},
      {cmd::kCzechKeyboard,
       [this] { ToggleKeyboard(&ToggleCzechKeyboard, config_.keyboard.czech_keyboard); }},
      {cmd::kChooseColor,
       [this] { ColourToClipboard(documents_.ActiveWindow(), color_picker_, platform_, status_); }},
      {cmd::kAbout,
       [this] {
         // The About box's results are not read; the dialog only needs a values object to fill.
         DialogValues values;
         platform_.RunDialog(AboutDialog(), values);
       }},
      {cmd::kOptions,
       [this] {
         EditOptions(platform_, {config_.settings, config_.tag_colors, color_picker_});
         RepaintDocuments();
       }},
      {cmd::kTagColors,
       [this] {
         // Colour tags are switched on only when the dialog reports true; the repaint runs either
         // way.
         if (EditTagColors(platform_, config_.tag_colors, color_picker_))
           config_.settings.colour_tags = true;
         RepaintDocuments();
       }},
  };
  // Each tool row adds its command, and operator[] replaces any row with the same id.
  // CurrentDirectory() is read when the command runs, not when the table is built.
  for (const ToolRow& tool : Tools())
    main_commands_[tool.command] = [this, &tool] {
      RunTool(platform_, tool.program, CurrentDirectory());
    };
  main_commands_[cmd::kAssociateHtm] = [this] { AssociateHtm(platform_, ProgramFilePath()); };
  // Ends the desktop session at once, without a question.
  main_commands_[cmd::kExitWindows] = [this] { platform_.ExitWindows(); };
}

// The views read the settings and colours as they paint.
void MainWindow::RepaintDocuments() {
  for (int slot = 0; slot < DocumentTable::kSlots; ++slot)
    if (TextView* view = View(slot)) view->RepaintAll();
}

// Editing commands a document window answers while it has the focus.
void MainWindow::BuildDocumentCommands() {
  // HandleFocusCommand asks KeyEditing first, so an id KeyEditing handles never reaches these
  // rows. Paste repaints the whole view afterwards.
  document_commands_ = {
      {cmd::kCut, [](TextView& v) { v.Document().CutToClipboard(); }},
      {cmd::kCopy, [](TextView& v) { v.Document().CopyToClipboard(); }},
      {cmd::kPaste,
       [](TextView& v) {
         PasteIntoView(v);
         v.RepaintAll();
       }},
      {cmd::kDelete, [](TextView& v) { v.Document().DeleteSelection(); }},
      {cmd::kSelectAll, &SelectAllInView},
      {cmd::kUndo, &UndoInView},
  };
}

// The main window's commands that pass through the hub, so that find,
// replace, save and help count as the last command for the repeat. The
// frame's window commands pass through without becoming the last command.
void MainWindow::RegisterHubCommands() {
  // Turns a member function into a hub handler for the active document; with no document it does
  // nothing. on_view below does the same through ActiveView.
  const auto on_document = [this](void (MainWindow::*action)(DocumentWindow&)) {
    return [this, action](CommandHub&, CommandId) {
      if (DocumentWindow* doc = documents_.ActiveWindow()) (this->*action)(*doc);
    };
  };
  const auto on_view = [this](void (MainWindow::*action)(TextView&)) {
    return [this, action](CommandHub&, CommandId) {
      if (TextView* view = ActiveView()) (this->*action)(*view);
    };
  };
  const auto save_as = [this](LineEndStyle style) {
    return [this, style](CommandHub&, CommandId) {
      if (DocumentWindow* doc = documents_.ActiveWindow()) files_.SaveAsStyle(*doc, style);
    };
  };
  const auto help = [this](int topic) {
    return [this, topic](CommandHub&, CommandId) { ShowHelp(topic); };
  };
  // Each row gives a first and a last command id, the same for most rows. The last row spans
  // kArrangeIcons to kExit, hands the id it receives to the frame, and kPassedOn keeps those
  // commands out of the repeat.
  const HubCommand commands[] = {
      {cmd::kFind, cmd::kFind, on_view(&MainWindow::Find)},
      {cmd::kReplace, cmd::kReplace, on_view(&MainWindow::Replace)},
      {cmd::kFindNext, cmd::kFindNext, on_view(&MainWindow::FindNext)},
      {cmd::kSave, cmd::kSave, on_document(&MainWindow::Save)},
      {cmd::kSaveAsDos, cmd::kSaveAsDos, save_as(LineEndStyle::Dos)},
      {cmd::kSaveAsUnix, cmd::kSaveAsUnix, save_as(LineEndStyle::Unix)},
      {cmd::kToggleLineEnds, cmd::kToggleLineEnds, on_document(&MainWindow::ToggleLineEndStyle)},
      {cmd::kSwitchEncoding, cmd::kSwitchEncoding, on_view(&MainWindow::SwitchEncoding)},
      {cmd::kHelpContents, cmd::kHelpContents, help(kContentsTopic)},
      {cmd::kHelpQuestions, cmd::kHelpQuestions, help(kQuestionsTopic)},
      {cmd::kJavaScriptHelp, cmd::kJavaScriptHelp, help(kJavaScriptTopic)},
      {cmd::kTableByParameters, cmd::kTableByParameters,
       [this](CommandHub&, CommandId) {
         GenerateTable(documents_.ActiveWindow(), platform_, generated_table_, color_picker_);
       }},
      // Ending the program after a failed import goes through the close
      // query, so that no unsaved document is lost.
      {cmd::kDbfImport, cmd::kDbfImport,
       [this](CommandHub&, CommandId) {
         // kExit goes through ExecuteCommand, so it reaches the frame through the kArrangeIcons to
         // kExit row below.
         if (ImportDbfTable(documents_.ActiveWindow(), platform_, color_picker_) ==
             DbfImportEnd::kEndProgram)
           ExecuteCommand(cmd::kExit);
       }},
      {cmd::kArrangeIcons, cmd::kExit,
       [this](CommandHub&, CommandId id) { frame_.FrameCommand(id); }, HubMemory::kPassedOn},
  };
  // The hub comes last in RouteCommand, so a focus or main table row with the same id would shadow
  // these.
  hub_.Register(commands);
}

// Follows RouteCommand's order but assumes a document has the focus and only asks KeyEditing
// statically. For example, kCut gives kFocus, kNew gives kMain, kFind gives kHub, and an id nobody
// claims gives nullopt.
std::optional<HandlerLevel> MainWindow::HandlerOf(CommandId id) const {
  if (document_commands_.contains(id) || KeyEditing::Handles(id)) return HandlerLevel::kFocus;
  if (main_commands_.contains(id)) return HandlerLevel::kMain;
  if (hub_.Handles(id)) return HandlerLevel::kHub;
  return std::nullopt;
}

// With no active document nothing is handled here, so an editing command such as kCut falls
// through to the main table and the hub.
bool MainWindow::HandleFocusCommand(CommandId id) {
  DocumentUi* ui = ActiveUi();
  if (!ui) return false;
  if (ui->keys.HandleCommand(id)) return true;
  auto it = document_commands_.find(id);
  if (it == document_commands_.end()) return false;
  it->second(ui->view);
  return true;
}

void MainWindow::ExecuteCommand(CommandId id) {
  RouteCommand(id);
  // Select all, a find: what is selected now goes to the primary selection.
  OfferSelection();
}

// The first level that claims the id wins. Ids no table claims also go to the hub, which leaves
// them to default processing.
void MainWindow::RouteCommand(CommandId id) {
  if (HandleFocusCommand(id)) return;
  if (auto it = main_commands_.find(id); it != main_commands_.end()) {
    it->second();
    return;
  }
  hub_.Dispatch(id);
}

// The style and form buttons: the chosen item arrives as an ordinary command.
void MainWindow::ShowTagMenu(const PopupMenu& menu) {
  // Nothing is returned when the menu is dismissed. A chosen item is routed like a menu click.
  if (auto id = platform_.TrackPopupMenu(menu.name, menu.items, menu.placement))
    ExecuteCommand(*id);
}

void MainWindow::DeleteTagUnderCaret() {
  TextView* view = ActiveView();
  if (!view) return;
  // When the deletion asks for a refresh at the next tick, any held status text is released and
  // the line is invalidated so that the tick redraws it.
  if (TagDeletion(*view, platform_, status_) == StatusRefresh::AtNextTick) {
    status_state_.Release();
    status_state_.Invalidate();
  }
}

void MainWindow::CheckDocument() {
  TextView* view = ActiveView();
  if (!view) return;
  // A problem the check returns is held, so the tick's idle text does not overwrite it.
  if (auto hold = DocumentCheck(*view, platform_, status_)) status_state_.Hold(*hold);
  // The progress text goes at the next tick, unless a problem is held.
  status_state_.Invalidate();
}

// The toggle flips the flag and returns the notice, which is shown in its colour. The check marks
// of all keyboard commands are then set again from the configuration.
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
  // Walks forward from the active slot, wrapping past the last slot to 0, and stops before it
  // comes back to the active slot. For example, with slots 2 and 5 open and 5 active, it tries 6
  // onward, wraps, and activates slot 2.
  for (int step = 1; step < DocumentTable::kSlots; ++step) {
    const int slot = (j + step) % DocumentTable::kSlots;
    if (documents_.Document(slot)) {
      frame_.ActivateDocument(slot);
      return;
    }
  }
}

// For a help file at /usr/share/vix/vix.hlp the path is /usr/share/vix/vix_doc.txt. Without a '/',
// rfind gives npos, npos + 1 wraps to 0, and the bare file name remains.
void MainWindow::ShowDocumentation() {
  // The documentation lies beside the help file; the launcher maps the
  // Windows program name to the desktop's text viewer.
  const std::string path =
      help_file_.empty() ? std::string(kDocumentationFile)
                         : help_file_.substr(0, help_file_.rfind('/') + 1) + kDocumentationFile;
  // The error_code overload does not throw; on failure it yields an empty path, so the launch gets
  // an empty working directory.
  std::error_code ec;
  const std::string cwd = std::filesystem::current_path(ec).string();
  if (!platform_.Launch("NOTEPAD.EXE " + QuoteLaunchWord(path), cwd))
    platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, "Vix - Chyba",
                          "Nepodařilo se spustit NOTEPAD.EXE");
}

}  // namespace vix
