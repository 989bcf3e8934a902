/*
 * Builds the main menu bar as a tree of MenuItem values. Each leaf takes its label from the
 * command registry and its key text from the accelerator tables, and small helpers group the
 * leaves into popups. MainMenu keeps the tree in a function-local static, so the tables are read
 * only on the first call and later calls return the same tree.
 */
#include "resources/main_menu.h"

#include "resources/accelerators.h"
#include "resources/command_registry.h"

namespace vix {
namespace {

// A command item: its text from the registry, then the keys it answers to.
MenuItem Item(CommandId command) {
  // A number missing from the registry still gives an item, with an empty label.
  const CommandInfo* info = FindCommand(command);
  std::string text(info ? info->menu_text : std::string_view{});
  // The keys follow a tab. For cmd::kBold they are "Ctrl+B". For cmd::kCut they are "Shift+Del",
  // not "Ctrl+X", because ShortcutText checks the edit control's keys first.
  if (const std::string keys = ShortcutText(command); !keys.empty()) text += "\t" + keys;
  // Flags start at 0, so each command item here is enabled and unchecked.
  return {std::move(text), command, 0, {}};
}
// Separators have no text and command 0.
MenuItem Separator() { return {"", 0, kMenuSeparator, {}}; }
// A popup has command 0; FillMenu makes it a submenu because it has children.
MenuItem Popup(const char* text, std::vector<MenuItem> items) {
  return {text, 0, 0, std::move(items)};
}

// The order in the braces is the order on screen. Save shows Ctrl+S and Save and Browse shows F12.
// The save-as variants and the line-end toggle have no accelerator row, so their labels show no
// keys.
MenuItem FileMenu() {
  return Popup("&Soubor", {Item(cmd::kNew), Item(cmd::kOpen), Item(cmd::kSave),
                           Item(cmd::kSaveAsDos), Item(cmd::kSaveAsUnix), Item(cmd::kSaveAll),
                           Item(cmd::kToggleLineEnds), Separator(), Item(cmd::kExportText),
                           Item(cmd::kSaveAndBrowse), Separator(), Item(cmd::kExit)});
}

// Copy and Paste show Ctrl+Ins and Shift+Ins and Delete shows Del, taken from the edit control's
// keys, and Undo shows Alt+Backspace. The Czech entries form a nested popup.
MenuItem EditMenu() {
  return Popup("E&ditace",
               {Item(cmd::kUndo), Separator(), Item(cmd::kCut), Item(cmd::kCopy), Item(cmd::kPaste),
                Item(cmd::kDelete), Item(cmd::kSelectAll), Separator(), Item(cmd::kDeleteTag),
                Separator(), Item(cmd::kSwitchEncoding), Separator(),
                Popup("Če&ština", {Item(cmd::kCzechKeyboard), Item(cmd::kZYSwap)})});
}

// Find shows Ctrl+F and Find Next F3; Replace and Go To Line have no accelerator row, so they show
// no keys.
MenuItem SearchMenu() {
  return Popup("&Vyhledávání", {Item(cmd::kFind), Item(cmd::kReplace), Item(cmd::kFindNext),
                                Separator(), Item(cmd::kGoToLine)});
}

// kTeletype is listed here and again in StyleTags; each Item call makes its own copy, so the
// command appears in both submenus.
MenuItem TextTags() {
  return Popup("&Text",
               {Item(cmd::kBold), Item(cmd::kItalic), Item(cmd::kTeletype), Item(cmd::kFont),
                Separator(), Item(cmd::kStrike), Item(cmd::kBig), Item(cmd::kSmall),
                Item(cmd::kSubscript), Item(cmd::kSuperscript), Item(cmd::kBlink)});
}

MenuItem StyleTags() {
  return Popup("&Logické styly",
               {Item(cmd::kDefinition), Item(cmd::kEmphasis), Item(cmd::kCitation),
                Item(cmd::kCode), Item(cmd::kKeyboardText), Item(cmd::kSample), Item(cmd::kStrong),
                Item(cmd::kVariable), Item(cmd::kTeletype)});
}

// Headers 1 to 6 show Alt+1 to Alt+6 even though those keys run the kOpenHeader commands, because
// those accelerator rows name these items in shown_on. The centred headers show no keys.
MenuItem HeaderTags() {
  return Popup("&Nadpisy", {Item(cmd::kHeader1), Item(cmd::kHeader2), Item(cmd::kHeader3),
                            Item(cmd::kHeader4), Item(cmd::kHeader5), Item(cmd::kHeader6),
                            Separator(), Item(cmd::kCenteredHeader1), Item(cmd::kCenteredHeader2),
                            Item(cmd::kCenteredHeader3), Item(cmd::kCenteredHeader4),
                            Item(cmd::kCenteredHeader5), Item(cmd::kCenteredHeader6)});
}

// The tag left and right items show Alt+'<' and Alt+'>', because their rows give a menu_key.
MenuItem FormatTags() {
  return Popup("&Formát textu", {Item(cmd::kBasicStructure),
                                 Item(cmd::kFramesetStructure),
                                 Separator(),
                                 Item(cmd::kParagraph),
                                 Item(cmd::kAlignedParagraph),
                                 Item(cmd::kAlignedBlock),
                                 Item(cmd::kCenter),
                                 Item(cmd::kBlockQuote),
                                 Item(cmd::kPreformatted),
                                 Item(cmd::kAddress),
                                 Item(cmd::kComment),
                                 Item(cmd::kNoBreak),
                                 Separator(),
                                 Item(cmd::kBaseFont),
                                 Item(cmd::kBaseHref),
                                 Item(cmd::kBaseTarget),
                                 Item(cmd::kBackgroundSound),
                                 Separator(),
                                 Item(cmd::kTagLeft),
                                 Item(cmd::kTagRight)});
}

MenuItem BreakTags() {
  return Popup("&Zalamování řádek",
               {Item(cmd::kLineBreak), Item(cmd::kBreakClearAll), Item(cmd::kWordBreak)});
}

MenuItem RuleTags() {
  return Popup("&Vodorovné čáry",
               {Item(cmd::kRule), Item(cmd::kRuleCentered), Item(cmd::kRuleNoShade)});
}

MenuItem LinkTags() {
  return Popup("&Reference",
               {Item(cmd::kLink), Item(cmd::kAnchor), Item(cmd::kMailLink), Item(cmd::kImageLink)});
}

MenuItem PictureTags() {
  return Popup("O&brazy", {Item(cmd::kImage), Item(cmd::kImageMap), Item(cmd::kHitCounter)});
}

MenuItem ListTags() {
  return Popup("&Seznamy", {Item(cmd::kDefinitionList), Item(cmd::kDefinedTerm),
                            Item(cmd::kTermDescription), Separator(), Item(cmd::kUnorderedList),
                            Item(cmd::kOrderedList), Item(cmd::kListItem)});
}

MenuItem TableTags() {
  return Popup(
      "T&abulky",
      {Item(cmd::kTable), Item(cmd::kTableByParameters), Item(cmd::kDbfImport), Separator(),
       Item(cmd::kTableRow), Item(cmd::kTableHeaderCell), Item(cmd::kTableCell),
       Item(cmd::kTableCaption), Separator(), Item(cmd::kAlignedRow), Item(cmd::kAlignedHeaderCell),
       Item(cmd::kAlignedCell), Item(cmd::kSpanningHeaderCell), Item(cmd::kSpanningCell)});
}

MenuItem FrameTags() {
  return Popup("Rá&mce",
               {Item(cmd::kFrameset), Item(cmd::kNestedFrameset), Item(cmd::kFrame),
                Item(cmd::kFrameWithTarget), Item(cmd::kFrameAllParameters), Item(cmd::kNoFrames)});
}

MenuItem FormTags() {
  return Popup("F&ormuláře",
               {Item(cmd::kForm), Item(cmd::kSelect), Item(cmd::kTextArea),
                Item(cmd::kSubmitButton), Item(cmd::kResetButton), Item(cmd::kBackButton)});
}

MenuItem InputTags() {
  return Popup("Vst&upní položky", {Item(cmd::kInputText), Item(cmd::kInputPassword),
                                    Item(cmd::kInputCheckbox), Item(cmd::kInputRadio)});
}

// The non-breaking space shows "Alt+mezerník" through its menu_key. The quote, less-than and
// greater-than entities show Ctrl+', Ctrl+, and Ctrl+.
MenuItem SpecialCharacters() {
  return Popup(
      "S&peciální znaky",
      {Item(cmd::kEntityCopy), Item(cmd::kEntityReg), Item(cmd::kEntityLt), Item(cmd::kEntityGt),
       Item(cmd::kEntityAmp), Item(cmd::kEntityQuot), Item(cmd::kEntityNbsp), Separator(),
       Item(cmd::kEntityBrvbar), Item(cmd::kEntitySect), Item(cmd::kEntityLaquo),
       Item(cmd::kEntityRaquo), Item(cmd::kEntityNot), Item(cmd::kEntityDeg),
       Item(cmd::kEntityPlusmn), Item(cmd::kEntityMicro), Item(cmd::kEntityMiddot),
       Item(cmd::kEntityTimes), Item(cmd::kEntityDivide)});
}

MenuItem UserTags() {
  return Popup("Uživa&telské tagy", {Item(cmd::kUserTagChoice), Item(cmd::kUserTagFileOpen),
                                     Item(cmd::kUserTagFileNew)});
}

MenuItem MetaAndScript() {
  // The doubled ampersand displays as a single literal '&' in Qt, so this label has no mnemonic
  // letter.
  return Popup("Meta && script",
               {Item(cmd::kMetaRefresh), Item(cmd::kScript), Separator(), Item(cmd::kScriptGoodbye),
                Item(cmd::kScriptClock), Item(cmd::kScriptDate), Item(cmd::kScriptScroller),
                Item(cmd::kScriptLinkStatus), Item(cmd::kScriptRollover), Item(cmd::kScriptConfirm),
                Item(cmd::kScriptButtonLink), Item(cmd::kScriptGreeting), Separator(),
                Item(cmd::kJavaScriptHelp)});
}

// Seventeen items: the status line knows this menu by its size.
MenuItem EntityMenu() {
  // Sixteen submenus plus the Repeat item (Ctrl+R) make the seventeen, so adding or removing an
  // entry here changes that size.
  return Popup("&Entity",
               {TextTags(), StyleTags(), HeaderTags(), FormatTags(), BreakTags(), RuleTags(),
                LinkTags(), PictureTags(), ListTags(), TableTags(), FrameTags(), FormTags(),
                InputTags(), SpecialCharacters(), UserTags(), MetaAndScript(), Item(cmd::kRepeat)});
}

// Only Next Window has a key (F6).
MenuItem WindowMenu() {
  return Popup("&Okno", {Item(cmd::kTile), Item(cmd::kCascade), Item(cmd::kArrangeIcons),
                         Item(cmd::kCloseAll), Item(cmd::kNextWindow)});
}

// This submenu is nested at the end of Tools. None of its commands has an accelerator row, so none
// of these labels shows keys.
MenuItem SystemTools() {
  return Popup("&Systémové nástroje", {Item(cmd::kDefragmenter),    Item(cmd::kScanDisk),
                                       Item(cmd::kSystemMonitor),   Item(cmd::kTaskManager),
                                       Item(cmd::kWin95Tour),       Item(cmd::kCalculator),
                                       Item(cmd::kCharacterMap),    Item(cmd::kNotepad),
                                       Item(cmd::kControlPanel),    Item(cmd::kProgramManager),
                                       Item(cmd::kFileManager),     Item(cmd::kExplorer),
                                       Item(cmd::kWrite),           Item(cmd::kCdPlayer),
                                       Item(cmd::kDriveSpace),      Item(cmd::kPaintbrush),
                                       Item(cmd::kCalendar),        Item(cmd::kCardfile),
                                       Item(cmd::kClipboardViewer), Item(cmd::kPifEditor),
                                       Item(cmd::kKeyboardViewer),  Separator(),
                                       Item(cmd::kExitWindows)});
}

// Choose Color shows Alt+`.
MenuItem ToolsMenu() {
  return Popup("&Nástroje",
               {Item(cmd::kCheckDocument), Item(cmd::kChooseColor), Item(cmd::kFindFiles),
                Item(cmd::kInformation), Separator(), Item(cmd::kOptions), Item(cmd::kTagColors),
                Item(cmd::kBrowserPath), Item(cmd::kAssociateHtm), Separator(), SystemTools()});
}

// Contents shows F1 and Tag Help shows Ctrl+F1.
MenuItem HelpMenu() {
  return Popup("&Nápověda",
               {Item(cmd::kHelpContents), Item(cmd::kTagHelp), Item(cmd::kHelpQuestions),
                Item(cmd::kDocumentation), Separator(), Item(cmd::kAbout)});
}

}  // namespace

const std::vector<MenuItem>& MainMenu() {
  // C++ runs this static initialisation once, even with concurrent first callers. The returned
  // reference stays valid for the rest of the program.
  static const std::vector<MenuItem> menu{FileMenu(),
                                          EditMenu(),
                                          SearchMenu(),
                                          EntityMenu(),
                                          WindowMenu(),
                                          ToolsMenu(),
                                          Popup("&Rady", {Item(cmd::kTips)}),
                                          HelpMenu()};
  return menu;
}

}  // namespace vix
