/*
 * Lays out the three toolbars as constexpr arrays of buttons and gaps, and wraps each array in a
 * named ToolBarData returned by reference from a function-local static. Two lookups read the same
 * data. ShiftCommandMap finds a button's extended command in kShiftCommands. BitmapLabel searches
 * all three toolbars, then the pictures outside them, for a bitmap's label. Most buttons use their
 * command number as their bitmap number; open and save are the exceptions.
 */
#include "resources/toolbar_data.h"

#include "platform/command_ids.h"

namespace vix {
namespace {

// The pictures of the open and save buttons, whose numbers are not their
// commands.
constexpr std::uint16_t kBitmapOpen = 502, kBitmapSave = 503;

// A button whose bitmap number is its command number.
constexpr ToolBarItem Button(std::uint16_t command, std::string_view label) {
  // Bitmap and value both take the command number. Because a nonzero bitmap is what marks a
  // button, a command numbered 0 would read as a gap.
  return {command, command, label};
}
// Bitmap 0 makes IsGap() true. The pixel width goes in value and the label stays empty.
constexpr ToolBarItem Gap(std::uint16_t pixels) { return {0, pixels, {}}; }

// Open and save are written out by hand because their pictures (502 and 503) are not their command
// numbers. Every other entry goes through Button or Gap.
constexpr ToolBarItem kToolUp[] = {
    ToolBarItem{kBitmapOpen, cmd::kOpen, "Otv"},
    ToolBarItem{kBitmapSave, cmd::kSave, "Ulož"},
    Button(cmd::kSaveAndBrowse, "N"),
    Button(cmd::kCheckDocument, "Ktr"),
    Gap(5),
    Button(cmd::kFind, "Hl"),
    Button(cmd::kFindNext, "Hl+"),
    Gap(8),
    Button(cmd::kCopy, "Kop"),
    Button(cmd::kCut, "Vyř"),
    Button(cmd::kPaste, "Vl"),
    Gap(2),
    Button(cmd::kUndo, "Zpět"),
    Button(cmd::kChooseColor, "#rgb"),
    Gap(10),
    Button(cmd::kLineBreak, "BR"),
    Button(cmd::kParagraph, "P"),
    Button(cmd::kCenter, "CEN"),
    Gap(8),
    Button(cmd::kRule, "HR"),
    Button(cmd::kImage, "IMG"),
    Button(cmd::kLink, "A"),
    Button(cmd::kAnchor, "#A"),
    Gap(8),
    Button(cmd::kBlockQuote, "BQ"),
    Button(cmd::kPreformatted, "PRE"),
    Gap(10),
    Button(cmd::kHelpContents, "?"),
};

constexpr ToolBarItem kToolLeft[] = {
    Button(cmd::kBold, "B"),
    Button(cmd::kItalic, "I"),
    Button(cmd::kTeletype, "TT"),
    Button(cmd::kFont, "FONT"),
    Gap(3),
    Button(cmd::kStylesMenu, "Styl"),
    Button(cmd::kUserTagChoice, "Usr"),
    Gap(9),
    Button(cmd::kHeader1, "H1"),
    Button(cmd::kHeader2, "H2"),
    Button(cmd::kHeader3, "H3"),
    Button(cmd::kHeader4, "H4"),
    Button(cmd::kHeader5, "H5"),
    Button(cmd::kHeader6, "H6"),
    Gap(9),
    Button(cmd::kAddress, "ADDR"),
    Button(cmd::kBasicStructure, "HTML"),
    Button(cmd::kComment, "<!>"),
    Gap(12),
    Button(cmd::kTips, "Tip"),
};

constexpr ToolBarItem kToolRight[] = {
    Button(cmd::kDefinitionList, "DL"),
    Button(cmd::kUnorderedList, "UL"),
    Button(cmd::kOrderedList, "OL"),
    Gap(5),
    Button(cmd::kDefinedTerm, "DT"),
    Button(cmd::kTermDescription, "DD"),
    Button(cmd::kListItem, "LI"),
    Gap(10),
    Button(cmd::kTable, "TAB"),
    Button(cmd::kTableRow, "TR"),
    Button(cmd::kTableHeaderCell, "TH"),
    Button(cmd::kTableCell, "TD"),
    Button(cmd::kDbfImport, "DBF"),
    Gap(10),
    Button(cmd::kFrameset, "FRS"),
    Button(cmd::kFrame, "FR"),
    Gap(5),
    Button(cmd::kFormsMenu, "Form"),
};

// Pictures outside the toolbars.
constexpr ToolBarItem kOtherBitmaps[] = {
    ToolBarItem{kBitmapPreviewOther, 0, "e"},
    ToolBarItem{kBitmapMark, 0, "Vix"},
    ToolBarItem{kBitmapSaved, 0, "="},
    ToolBarItem{kBitmapModified, 0, "*"},
};

// Ties a button's command to the command posted instead when the button is Shift-clicked or
// right-clicked.
struct ShiftPair {
  CommandId button, extended;
};

// Button command -> extended command; add a pair to give a button a variant.
constexpr ShiftPair kShiftCommands[] = {
    {cmd::kTableRow, cmd::kAlignedRow},
    {cmd::kTableHeaderCell, cmd::kAlignedHeaderCell},
    {cmd::kTableCell, cmd::kAlignedCell},
    {cmd::kSave, cmd::kSaveAll},
    {cmd::kOpen, cmd::kNew},
    {cmd::kFind, cmd::kReplace},
    {cmd::kLineBreak, cmd::kBreakClearAll},
    {cmd::kRule, cmd::kRuleCentered},
    {cmd::kTable, cmd::kTableByParameters},
    {cmd::kFrameset, cmd::kNestedFrameset},
    {cmd::kFrame, cmd::kFrameWithTarget},
    {cmd::kParagraph, cmd::kAlignedParagraph},
    {cmd::kUserTagChoice, cmd::kUserTagFileOpen},
    {cmd::kHeader1, cmd::kCenteredHeader1},
    {cmd::kHeader2, cmd::kCenteredHeader2},
    {cmd::kHeader3, cmd::kCenteredHeader3},
    {cmd::kHeader4, cmd::kCenteredHeader4},
    {cmd::kHeader5, cmd::kCenteredHeader5},
    {cmd::kHeader6, cmd::kCenteredHeader6},
};

}  // namespace

// The top toolbar's pictures are 28 by 20 pixels, narrower than the 38 by 20 of the two side
// toolbars.
const ToolBarData& ToolUpData() {
  static const ToolBarData data{"TOOL_UP", kToolUp, 28, 20};
  return data;
}

const ToolBarData& ToolLeftData() {
  static const ToolBarData data{"TOOL_LEFT", kToolLeft, 38, 20};
  return data;
}

const ToolBarData& ToolRightData() {
  static const ToolBarData data{"TOOL_RIGHT", kToolRight, 38, 20};
  return data;
}

// A linear scan of kShiftCommands in which the first matching pair wins. A command without a pair
// comes back unchanged, including a command that is itself an extended one. For example, kFind
// gives kReplace, but kReplace gives kReplace.
CommandId ShiftCommandMap(CommandId id) {
  for (const ShiftPair& pair : kShiftCommands)
    if (pair.button == id) return pair.extended;
  return id;
}

// Searches the top, left and right toolbars in that order, then kOtherBitmaps, and returns the
// label of the first item whose bitmap matches. Gaps have bitmap 0, so asking for 0 finds the top
// toolbar's first gap and returns its empty label. A number that matches nothing also gives an
// empty view.
std::string_view BitmapLabel(std::uint16_t bitmap) {
  for (std::span<const ToolBarItem> items :
       {std::span<const ToolBarItem>(kToolUp), std::span<const ToolBarItem>(kToolLeft),
        std::span<const ToolBarItem>(kToolRight), std::span<const ToolBarItem>(kOtherBitmaps)})
    for (const ToolBarItem& item : items)
      if (item.bitmap == bitmap) return item.label;
  return {};
}

}  // namespace vix
