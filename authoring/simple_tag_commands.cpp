/*
 * Maps each fixed-markup command id to a table row of up to two insertion steps, an optional step
 * right and an optional notice. SimpleTagCommands builds, once, a hub command list that points
 * every row's id at PerformSimpleTag. PerformSimpleTag looks the row up again by id and runs its
 * steps on the active document. Only when the steps succeed does it step the caret and show the
 * notice.
 */
#include "authoring/simple_tag_commands.h"

#include <algorithm>
#include <vector>

#include "authoring/command_hub.h"
#include "authoring/hub_host.h"
#include "authoring/insert_steps.h"
#include "authoring/insertion.h"
#include "platform/command_ids.h"
#include "platform/platform.h"

namespace vix {
namespace {

// A message box telling the user what to do at the caret.
struct Notice {
  const char* caption;
  const char* text;
  // The META refresh notice keeps this default; only the counter notice asks for the information
  // icon.
  MessageIcon icon = MessageIcon::None;
};

// The text asks for the URL at the caret, so the META row's count of 2 has to leave the caret
// before the closing quote and ">", right after "URL=".
const Notice kMetaReloadNotice = {"Meta instrukce",
                                  "Na pozici kurzoru zapište URL, na které se má přejít."};
// The hit counter row's count of 44 walks back over the quote, blank, CR LF, five blanks,
// "height=20 width=80 alt=", the quoted nine-letter name and ">", so the caret lands right after
// "link=".
const Notice kHitCounterNotice = {"Počítadlo",
                                  "Na pozici kurzoru vložte kompletní URL Vašeho dokumentu",
                                  MessageIcon::Information};

// One command: up to two insertions, the second at the caret the first left;
// then, optionally, a step past the ">" and a notice.
struct SimpleTagCommand {
  CommandId id;
  // A row that lists one step gets a value-initialized second entry; both entries are passed to
  // PerformSteps.
  InsertStep steps[2];
  // Only the SCRIPT row sets this.
  bool step_right = false;
  // Null shows nothing; only the META refresh and hit counter rows point at a notice.
  const Notice* notice = nullptr;
};

// Every fixed insertion by command id. To add a command, add a row; the
// texts are cp1250 and are inserted character for character.
const SimpleTagCommand kSimpleTags[] = {
    // Text styles: the caret lands at the start of the wrapped text.
    {cmd::kBold, {Wrap("B")}},
    {cmd::kItalic, {Wrap("I")}},
    {cmd::kBlink, {Wrap("BLINK")}},
    {cmd::kDefinition, {Wrap("DFN")}},
    {cmd::kEmphasis, {Wrap("EM")}},
    {cmd::kCitation, {Wrap("CITE")}},
    {cmd::kCode, {Wrap("CODE")}},
    {cmd::kKeyboardText, {Wrap("KBD")}},
    {cmd::kSample, {Wrap("SAMP")}},
    {cmd::kStrong, {Wrap("STRONG")}},
    {cmd::kVariable, {Wrap("VAR")}},
    {cmd::kTeletype, {Wrap("TT")}},
    {cmd::kStrike, {Wrap("STRIKE")}},
    {cmd::kBig, {Wrap("BIG")}},
    {cmd::kSmall, {Wrap("SMALL")}},
    {cmd::kSubscript, {Wrap("SUB")}},
    {cmd::kSuperscript, {Wrap("SUP")}},
    {cmd::kHeader1, {Wrap("H1")}},
    {cmd::kHeader2, {Wrap("H2")}},
    {cmd::kHeader3, {Wrap("H3")}},
    {cmd::kHeader4, {Wrap("H4")}},
    {cmd::kHeader5, {Wrap("H5")}},
    {cmd::kHeader6, {Wrap("H6")}},
    {cmd::kCenter, {Wrap("CENTER")}},
    {cmd::kBlockQuote, {Wrap("BLOCKQUOTE")}},
    {cmd::kPreformatted, {Wrap("PRE")}},
    {cmd::kNoBreak, {Wrap("NOBR")}},
    {cmd::kTableCaption, {Wrap("CAPTION")}},
    {cmd::kNoFrames, {Wrap("NOFRAMES")}},

    // Tags whose end is optional: closed only around a selection.
    {cmd::kParagraph, {Open("P")}},
    {cmd::kDefinedTerm, {Open("DT")}},
    {cmd::kTermDescription, {Open("DD")}},
    {cmd::kListItem, {Open("LI")}},
    {cmd::kTableRow, {Open("TR")}},
    {cmd::kTableHeaderCell, {Open("TH")}},
    {cmd::kTableCell, {Open("TD")}},

    // Tags with attributes: the tag, then its attributes before the ">".
    {cmd::kCenteredHeader1, {Wrap("H1", 1), Lit(" align=center", 6)}},
    {cmd::kCenteredHeader2, {Wrap("H2", 1), Lit(" align=center", 6)}},
    {cmd::kCenteredHeader3, {Wrap("H3", 1), Lit(" align=center", 6)}},
    {cmd::kCenteredHeader4, {Wrap("H4", 1), Lit(" align=center", 6)}},
    {cmd::kCenteredHeader5, {Wrap("H5", 1), Lit(" align=center", 6)}},
    {cmd::kCenteredHeader6, {Wrap("H6", 1), Lit(" align=center", 6)}},
    {cmd::kAnchor, {Wrap("A", 1), Lit(" NAME=\"\"", 1)}},
    {cmd::kMailLink, {Wrap("A", 1), Lit(" HREF=\"mailto:\"", 1)}},
    {cmd::kAddress, {Wrap("ADDRESS"), Lit("\r\n")}},
    {cmd::kAlignedRow, {Open("TR", 1), Lit(" align=center valign=top", 17)}},
    {cmd::kAlignedHeaderCell, {Open("TH", 1), Lit(" align=center valign=top nowrap", 24)}},
    {cmd::kAlignedCell, {Open("TD", 1), Lit(" align=center valign=top nowrap", 24)}},
    {cmd::kSpanningHeaderCell,
     {Open("TH", 1), Lit(" align=center valign=top nowrap colspan=2 rowspan=2", 44)}},
    {cmd::kSpanningCell,
     {Open("TD", 1), Lit(" align=center valign=top nowrap colspan=2 rowspan=2", 44)}},
    {cmd::kForm, {Wrap("FORM", 1), Lit(" ACTION=\"mailto:\" METHOD=POST", 13)}},
    {cmd::kTextArea, {Wrap("TEXTAREA", 1), Lit(" NAME=\"tx_area_\" ROWS=4 COLS=40", 16)}},
    {cmd::kScript, {Wrap("SCRIPT", 1), Lit(" language=\"JavaScript\"")}, true},

    // Single literals.
    {cmd::kLineBreak, {Lit("<BR>")}},
    {cmd::kBreakClearAll, {Lit("<BR clear=all>")}},
    {cmd::kWordBreak, {Lit("<WBR>")}},
    {cmd::kRule, {Lit("<HR width=95%>")}},
    {cmd::kRuleCentered, {Lit("<HR align=center size=1 width=95%>")}},
    {cmd::kRuleNoShade, {Lit("<HR noshade>")}},
    {cmd::kBackgroundSound, {Lit("<BGSOUND SRC=\".mid\" LOOP=infinite>", 20)}},
    {cmd::kImageLink, {Lit("<A HREF=\"\"><IMG SRC=\"\" border=0></A>", 27)}},
    {cmd::kBaseHref, {Lit("<BASE HREF=\"\">", 2)}},
    {cmd::kBaseTarget, {Lit("<BASE TARGET=\"_top\">", 6)}},
    {cmd::kBaseFont, {Lit("<BASEFONT size=\"4\">", 3)}},
    {cmd::kTagLeft, {Lit("<>", 1)}},
    {cmd::kTagRight, {Lit("</>", 1)}},
    {cmd::kFrameset, {Lit("<FRAMESET COLS=\"40%,*\">\r\n\r\n</FRAMESET>", 13)}},
    {cmd::kNestedFrameset,
     {Lit("<FRAMESET COLS=\"140,*\">\r\n <FRAMESET ROWS=\"20%,*\">\r\n  \r\n "
          "</FRAMESET>\r\n</FRAMESET>",
          27)}},
    {cmd::kFrame, {Lit("<FRAME src=\"\" SCROLLING=\"YES\">", 18)}},
    {cmd::kFrameWithTarget, {Lit("<FRAME target= name= src=\"\" SCROLLING=\"YES\">", 30)}},
    {cmd::kFrameAllParameters,
     {Lit("<FRAME target= name= src=\"\" SCROLLING=\"YES\"\r\n  marginwidth=1 marginheight=2>",
          62)}},
    {cmd::kInputPassword, {Lit("<INPUT TYPE=\"password\" NAME=\"pass_\" SIZE=30>", 10)}},
    {cmd::kInputCheckbox, {Lit("<INPUT TYPE=\"checkbox\" NAME=\"chck_\" VALUE=\"off\">", 14)}},
    {cmd::kInputRadio, {Lit("<INPUT TYPE=\"radio\" NAME=\"radio_\" VALUE=\"off\">", 14)}},
    {cmd::kSubmitButton, {Lit("<INPUT TYPE=\"submit\" VALUE=\"Odeslat\">", 9)}},
    {cmd::kResetButton, {Lit("<INPUT TYPE=\"reset\" VALUE=\"Vymazat\">", 9)}},
    // "Zpět" in cp1250: e with caron is byte 0xEC.
    {cmd::kBackButton,
     {Lit("<INPUT TYPE=\"button\" VALUE=\"Zp\xECt\" onClick=\"history.back()\">")}},
    {cmd::kMetaRefresh,
     {Lit("<META http-equiv=\"REFRESH\" content=\"10; URL=\">", 2)},
     false,
     &kMetaReloadNotice},
    // The counter service's script draws the picture; the user completes the
    // link to the page counted. "Počítadlo" in cp1250: c with caron is byte
    // 0xE8, i with acute 0xED.
    {cmd::kHitCounter,
     {Lit("<IMG SRC=\"http://counter.example.com/cgi-bin/nph-count?width=5&link=\" \r\n     "
          "height=20 width=80 alt=\"Po\xE8\xEDtadlo\">",
          44)},
     false,
     &kHitCounterNotice},

    // Special characters.
    {cmd::kEntityLt, {Lit("&lt;")}},
    {cmd::kEntityGt, {Lit("&gt;")}},
    {cmd::kEntityAmp, {Lit("&amp;")}},
    {cmd::kEntityQuot, {Lit("&quot;")}},
    {cmd::kEntityNbsp, {Lit("&nbsp;")}},
    {cmd::kEntityReg, {Lit("&reg;")}},
    {cmd::kEntityCopy, {Lit("&copy;")}},
    {cmd::kEntityBrvbar, {Lit("&brvbar;")}},
    {cmd::kEntitySect, {Lit("&sect;")}},
    {cmd::kEntityLaquo, {Lit("&laquo;")}},
    {cmd::kEntityRaquo, {Lit("&raquo;")}},
    {cmd::kEntityNot, {Lit("&not;")}},
    {cmd::kEntityDeg, {Lit("&deg;")}},
    {cmd::kEntityPlusmn, {Lit("&plusmn;")}},
    {cmd::kEntityMicro, {Lit("&micro;")}},
    {cmd::kEntityMiddot, {Lit("&middot;")}},
    {cmd::kEntityTimes, {Lit("&times;")}},
    {cmd::kEntityDivide, {Lit("&divide;")}},
};

// A linear search that returns the first row with the id, so a duplicate row further down is never
// reached; an id with no row gives null.
const SimpleTagCommand* FindSimpleTag(CommandId id) {
  const auto* row = std::find_if(std::begin(kSimpleTags), std::end(kSimpleTags),
                                 [id](const SimpleTagCommand& c) { return c.id == id; });
  return row == std::end(kSimpleTags) ? nullptr : row;
}

void PerformSimpleTag(CommandHub& hub, CommandId id) {
  // The handler is registered only for ids taken from kSimpleTags rows, so this lookup finds a
  // row; any other id would dereference null.
  const SimpleTagCommand& command = *FindSimpleTag(id);
  DocumentWindow* doc = hub.ActiveDocument();
  // When PerformSteps reports failure, neither the caret step nor the notice happens.
  if (!PerformSteps(doc, command.steps)) return;
  if (command.step_right) StepCaretRight(doc);
  if (command.notice)
    hub.host().platform().ShowMessage(command.notice->icon, MessageButtons::Ok,
                                      command.notice->caption, command.notice->text);
}

}  // namespace

std::span<const HubCommand> SimpleTagCommands() {
  // The lambda runs once, on the first call, and the static vector lives to program exit, so the
  // returned span stays valid for every caller.
  static const std::vector<HubCommand> commands = [] {
    std::vector<HubCommand> list;
    // Each row's id fills both id fields of its hub command, and all commands share one handler,
    // which finds its row again by that id.
    for (const auto& c : kSimpleTags) list.push_back({c.id, c.id, &PerformSimpleTag});
    return list;
  }();
  return commands;
}

}  // namespace vix
