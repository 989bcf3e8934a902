#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/command_states.h"
#include "app/configuration_data.h"
#include "app/crash_recovery.h"
#include "app/document_table.h"
#include "app/focus_history.h"
#include "app/frame_view.h"
#include "app/recent_files.h"
#include "authoring/command_hub.h"
#include "authoring/generated_table.h"
#include "authoring/hub_host.h"
#include "authoring/user_tags.h"
#include "dialogs/color_picker.h"
#include "dialogs/image_name_button.h"
#include "dialogs/search_dialogs.h"
#include "dialogs/search_record.h"
#include "editor/czech_keyboard.h"
#include "editor/document_files.h"
#include "editor/edit_field_control.h"
#include "editor/editor_state.h"
#include "editor/key_editing.h"
#include "editor/mouse_editing.h"
#include "editor/primary_selection.h"
#include "editor/text_view.h"
#include "furniture/menu_hints.h"
#include "furniture/status_line.h"
#include "furniture/status_line_state.h"
#include "furniture/status_panel.h"
#include "furniture/tool_tip.h"
#include "furniture/toolbar.h"
#include "furniture/window_bar.h"
#include "resources/command_registry.h"
#include "tools/image_header.h"

namespace vix {

class Platform;
struct PopupMenu;

// The frame of the program: owns the documents, the settings, the status
// line and the command hub, routes every command and runs the timer tick.
// Front ends (Qt, batch) drive it through ExecuteCommand, Tick and the
// focus; they learn about windows through FrameView.
class MainWindow : public HubHost, public DocumentTableHost {
 public:
  // `help_file` is the help viewer's file ("" when there is none);
  // `recovery_directory` keeps unsaved texts for after a crash ("" for
  // none: nothing is kept or offered); `command_line_files` are opened
  // together at the first tick (DocumentTable::OpenDocumentFiles).
  MainWindow(Platform& platform, FrameView& frame, std::string config_path, std::string help_file,
             std::string recovery_directory = {}, std::vector<std::string> command_line_files = {});
  ~MainWindow() override;

  // Reads the configuration and shows the About box, then greys the document
  // commands and reopens the last run's documents.
  void Start();
  // Every 100 ms.
  void Tick();
  // A command from a menu, an accelerator, a toolbar or the program: the
  // window with the focus, then the main window, then the hub.
  void ExecuteCommand(CommandId id);
  // The close query: every document in slot order must agree.
  bool CanClose();
  // Close all (24338): the documents are asked in slot order, as by the
  // close query; only when all agree are they all closed.
  void CloseAll();
  // End of the run: writes the configuration and lets go of help.
  void Finish();

  // Focus: a document slot, or DocumentTable::kNoDocument. Front ends call
  // it on every activation; when the window with the focus closes, the main
  // window picks the next one (FocusHistory) and activates it through the
  // FrameView.
  void SetFocusSlot(int slot);
  // A document that gets the focus catches up with its file on disk.
  void CatchUpWithDisk(int slot);
  // At the first tick: offers each unsaved text an earlier run left behind;
  // a Yes opens it as a changed document under its file's name.
  void OfferRecoveredTexts();
  void KeepUnsavedTexts();

  // Keyboard and mouse input for the document window with the focus.
  void KeyDown(EditKey key);
  void KeyUp(EditKey key, bool shift_physical, bool ctrl_physical);
  // A typed cp1250 character; `scan_code` tells the keyboard translation
  // which key typed it (MainRowScanCode, or kNoScanCode for the keypad).
  void TypeCharacter(char32_t c, int scan_code);
  void MouseDown(int x, int y);
  void MouseMove(int x, int y, bool left_button);
  void MouseUp();
  // A double click selects a word; the middle button pastes the desktop's
  // primary selection at the point.
  void MouseDoubleClick(int x, int y);
  void MiddleClick(int x, int y);
  // The right button: the edit menu, or the tag menu with Shift; the chosen
  // command is executed.
  void RightClick(bool shift);
  EditorState& editor_state() { return editor_state_; }

  // The text fields of dialogs: typed characters go through the keyboard
  // translation with the fields' own dead-key state (not for keypad digits),
  // then the field wraps like a document; a right click shows the edit or
  // tag menu and executes the choice.
  bool DialogFieldTyped(EditFieldState& field, char c, bool keypad);
  void DialogFieldPasted(EditFieldState& field, std::string_view clipboard);
  void DialogFieldMenu(bool shift);
  int FocusSlot() const { return documents_.ActiveDocument(); }
  TextView* View(int slot) const override;
  TextView* ActiveView() const;

  Platform& platform() override { return platform_; }
  CommandStates& commands() { return commands_; }
  StatusLine& status() { return status_; }
  DocumentTable& documents() { return documents_; }
  RecentFiles& recent() { return recent_; }
  CommandHub& hub() { return hub_; }
  AppSettings& settings() { return config_.settings; }
  ConfigurationData& state() { return config_; }

  // Greys or enables a command on the menu and the toolbars.
  void EnableCommand(CommandId id, bool on);

  // Furniture: the three toolbars (top, left, right), their hover hints,
  // the window bar and the menu hints of the status line.
  std::array<Toolbar, 3>& toolbars() { return toolbars_; }
  HoverHints& hover() { return hover_; }
  WindowBar& window_bar() { return window_bar_; }
  MenuHints& menu_hints() { return menu_hints_; }
  // The front end measures window-bar captions in its furniture font; the
  // default counts 6 pixels a character, 7 in bold.
  void SetCaptionWidth(CaptionWidth width) { caption_width_ = std::move(width); }
  // A click on the toolbar button of `id` (left or right button, Shift);
  // false when no button carries the command.
  bool ClickToolbarButton(CommandId id, MouseButton button, bool shift);
  // What the front end does after a toolbar mouse event.
  void ApplyToolbarAction(const ToolbarAction& action);

  // HubHost.
  DocumentWindow* ActiveDocument() override { return documents_.ActiveWindow(); }
  int DocumentCount() const override { return documents_.DocumentCount(); }
  void SetDocumentCommands(bool on) override;
  void OpenRecentFile(int n) override;
  void DefaultProcessing(CommandId id) override;

  // The routing level that performs `id` (focus window, main window or a
  // hub table), as ExecuteCommand would find it while a document has the
  // focus; nothing when the command would reach default processing.
  std::optional<HandlerLevel> HandlerOf(CommandId id) const;

  // DocumentTableHost.
  void DocumentWindowCreated(int slot, DocumentWindow& doc,
                             const std::optional<WindowPlacement>& placement) override;
  void DocumentWindowDestroyed(int slot, DocumentWindow& doc) override;
  void SendCommand(CommandId id) override { ExecuteCommand(id); }
  void WindowBarChanged() override { window_bar_dirty_ = true; }

  // The caret position text of the indicator panel, as last drawn.
  const std::string& PositionText() const { return status_.Position(); }
  // The I, C, N states of the indicator panel, as last drawn.
  IndicatorStates Indicators() const { return shown_indicators_; }

 private:
  using Handler = std::function<void()>;
  using HandlerTable = std::unordered_map<CommandId, Handler>;

  void BuildMainCommands();
  void BuildDocumentCommands();
  void RegisterHubCommands();
  // The commands of RegisterHubCommands, on the active document.
  void Find(TextView& view);
  void Replace(TextView& view);
  void FindNext(TextView& view);
  void Save(DocumentWindow& doc);
  // Switches between DOS and UNIX line ends and shows the new format.
  void ToggleLineEndStyle(DocumentWindow& doc);
  void SwitchEncoding(TextView& view);
  void ShowFormatNow();
  // Opens the help file at a topic.
  void ShowHelp(int context);
  // The routing chain of ExecuteCommand.
  void RouteCommand(CommandId id);
  bool HandleFocusCommand(CommandId id);
  void NextWindow();
  void ShowDocumentation();
  void ShowTip();
  void DeleteTagUnderCaret();
  void ShowTagMenu(const PopupMenu& menu);
  void RepaintDocuments();
  void CheckDocument();
  // 670: the file search tool; the hit chosen is opened or remembered.
  void SearchFiles();
  void OpenFileSearchHit(const std::vector<std::string>& hits);
  // 504 and 559: the page skeletons in the active document.
  void BasicStructure();
  void FramesetStructure();
  // The link, picture, map and font commands (509, 510, 530, 541).
  void BuildLinkCommands();
  // ChooseImageUrl for pictures in `doc` as a picture button's chooser; the
  // chosen picture's size becomes the one the picture dialog offers.
  ImageUrlChooser PictureChooser(DocumentWindow& doc);
  // The user tag commands: the menu (114), the file (115, 116) and its
  // entries (4001-4100).
  void BuildUserTagCommands();
  void ChooseUserTag();
  void NewUserTagFile();
  void WriteUserTagFile();
  std::string UserTagFilePath() const;
  // Save and show in the browser (622) and the browser path (104).
  void BuildPreviewCommands();
  void SaveAndBrowse();
  void ToggleKeyboard(StatusNotice (*toggle)(bool&), bool& switch_on);
  void LoadConfiguration();
  void SaveConfiguration();
  void UpdateCommandStates();
  void UpdateStatus();
  void ShowIdleText();
  void RebuildRecentFilesMenu();
  void UpdateWindowBar();
  bool ToolbarCaptured() const;
  // What the user's input selected goes to the primary selection.
  void OfferSelection() { primary_offer_.Update(documents_.ActiveWindow()); }

  Platform& platform_;
  FrameView& frame_;
  std::string config_path_;
  std::vector<std::string> command_line_files_;
  std::string help_file_;
  ConfigurationData config_;
  ColorPicker color_picker_{config_.custom_colors};
  SearchRecord search_;
  GoToLineRecord go_to_line_;
  GeneratedTableRecords generated_table_;  // for the run, not stored
  UserTagTable user_tags_;                 // for the run, not stored
  CommandStates commands_;
  StatusLine status_;
  RecentFiles recent_;
  DocumentFiles files_;
  DocumentTable documents_;
  std::optional<CrashRecovery> recovery_;
  FocusHistory focus_history_;
  CommandHub hub_;
  // The view and input handling of one open document.
  struct DocumentUi {
    DocumentUi(DocumentWindow& doc, Platform& platform, const AppSettings& settings,
               const TagColors& colors, EditorState& state)
        : view(doc, platform, settings, colors), keys(doc, view, state), mouse(doc, view) {}
    TextView view;
    KeyEditing keys;
    MouseEditing mouse;
  };
  DocumentUi* ActiveUi() const;

  std::array<std::unique_ptr<DocumentUi>, DocumentTable::kSlots> uis_;
  EditorState editor_state_;
  DeadKeyState dead_keys_;
  DeadKeyState field_dead_keys_;
  HoverHints hover_;
  std::array<Toolbar, 3> toolbars_;
  WindowBar window_bar_;
  MenuHints menu_hints_;
  CaptionWidth caption_width_;
  // The size of the picture last chosen through a picture button.
  LastImageSize last_picture_size_;
  HandlerTable main_commands_;
  std::unordered_map<CommandId, std::function<void(TextView&)>> document_commands_;

  std::uint32_t tick_count_ = 0;
  StatusLineState status_state_;
  bool window_bar_dirty_ = true;
  bool window_closing_ = false;
  bool checking_disk_ = false;
  bool tools_greyed_ = false;
  // What the status line shows, to rewrite it only on change.
  int shown_kb_ = -1;
  int shown_line_ = -1, shown_column_ = -1;
  // The caret the shown line and column were found for: they are looked
  // up again only when the text or the caret moved.
  struct CaretSeen {
    const DocumentWindow* doc = nullptr;
    std::uint64_t revision = 0;
    std::uint16_t caret = 0;
    bool operator==(const CaretSeen&) const = default;
  };
  std::optional<CaretSeen> shown_caret_;
  PrimarySelectionOffer primary_offer_;
  IndicatorStates shown_indicators_;
  bool indicators_shown_ = false;
};

}  // namespace vix
