#include "authoring/simple_tag_commands.h"

#include <algorithm>
#include <vector>

#include "authoring/command_hub.h"
#include "authoring/hub_host.h"
#include "authoring/insert_steps.h"
#include "authoring/insertion.h"
#include "platform/platform.h"

namespace vix {
namespace {

// A message box telling the user what to do at the caret.
struct Notice {
  const char* caption;
  const char* text;
};

const Notice kMetaReloadNotice = {"Meta instrukce",
                                  "Na pozici kurzoru zapište URL, na které se má přejít."};

// One command: up to two insertions, the second at the caret the first left;
// then, optionally, a step past the ">" and a notice.
struct SimpleTagCommand {
  CommandId id;
  InsertStep steps[2];
  bool step_right = false;
  const Notice* notice = nullptr;
};

// Every fixed insertion by command id. To add a command, add a row; the
// texts are cp1250 and are inserted character for character.
const SimpleTagCommand kSimpleTags[] = {
    // Text styles: the caret lands at the start of the wrapped text.
    {601, {Wrap("B")}},
    {602, {Wrap("I")}},
    {539, {Wrap("BLINK")}},
    {641, {Wrap("DFN")}},
    {642, {Wrap("EM")}},
    {643, {Wrap("CITE")}},
    {644, {Wrap("CODE")}},
    {645, {Wrap("KBD")}},
    {646, {Wrap("SAMP")}},
    {647, {Wrap("STRONG")}},
    {648, {Wrap("VAR")}},
    {649, {Wrap("TT")}},
    {661, {Wrap("STRIKE")}},
    {662, {Wrap("BIG")}},
    {663, {Wrap("SMALL")}},
    {664, {Wrap("SUB")}},
    {665, {Wrap("SUP")}},
    {603, {Wrap("H1")}},
    {604, {Wrap("H2")}},
    {605, {Wrap("H3")}},
    {606, {Wrap("H4")}},
    {607, {Wrap("H5")}},
    {608, {Wrap("H6")}},
    {507, {Wrap("CENTER")}},
    {525, {Wrap("BLOCKQUOTE")}},
    {526, {Wrap("PRE")}},
    {556, {Wrap("NOBR")}},
    {586, {Wrap("CAPTION")}},
    {573, {Wrap("NOFRAMES")}},

    // Tags whose end is optional: closed only around a selection.
    {506, {Open("P")}},
    {514, {Open("DT")}},
    {521, {Open("DD")}},
    {515, {Open("LI")}},
    {517, {Open("TR")}},
    {518, {Open("TH")}},
    {519, {Open("TD")}},

    // Tags with attributes: the tag, then its attributes before the ">".
    {803, {Wrap("H1", 1), Lit(" align=center", 6)}},
    {804, {Wrap("H2", 1), Lit(" align=center", 6)}},
    {805, {Wrap("H3", 1), Lit(" align=center", 6)}},
    {806, {Wrap("H4", 1), Lit(" align=center", 6)}},
    {807, {Wrap("H5", 1), Lit(" align=center", 6)}},
    {808, {Wrap("H6", 1), Lit(" align=center", 6)}},
    {522, {Wrap("A", 1), Lit(" NAME=\"\"", 1)}},
    {531, {Wrap("A", 1), Lit(" HREF=\"mailto:\"", 1)}},
    {523, {Wrap("ADDRESS"), Lit("\r\n")}},
    {581, {Open("TR", 1), Lit(" align=center valign=top", 17)}},
    {582, {Open("TH", 1), Lit(" align=center valign=top nowrap", 24)}},
    {583, {Open("TD", 1), Lit(" align=center valign=top nowrap", 24)}},
    {584, {Open("TH", 1), Lit(" align=center valign=top nowrap colspan=2 rowspan=2", 44)}},
    {585, {Open("TD", 1), Lit(" align=center valign=top nowrap colspan=2 rowspan=2", 44)}},
    {651, {Wrap("FORM", 1), Lit(" ACTION=\"mailto:\" METHOD=POST", 13)}},
    {659, {Wrap("TEXTAREA", 1), Lit(" NAME=\"tx_area_\" ROWS=4 COLS=40", 16)}},
    {731, {Wrap("SCRIPT", 1), Lit(" language=\"JavaScript\"")}, true},

    // Single literals.
    {505, {Lit("<BR>")}},
    {529, {Lit("<BR clear=all>")}},
    {557, {Lit("<WBR>")}},
    {508, {Lit("<HR width=95%>")}},
    {562, {Lit("<HR align=center size=1 width=95%>")}},
    {561, {Lit("<HR noshade>")}},
    {587, {Lit("<BGSOUND SRC=\".mid\" LOOP=infinite>", 20)}},
    {532, {Lit("<A HREF=\"\"><IMG SRC=\"\" border=0></A>", 27)}},
    {669, {Lit("<BASE HREF=\"\">", 2)}},
    {668, {Lit("<BASE TARGET=\"_top\">", 6)}},
    {558, {Lit("<BASEFONT size=\"4\">", 3)}},
    {527, {Lit("<>", 1)}},
    {528, {Lit("</>", 1)}},
    {571, {Lit("<FRAMESET COLS=\"40%,*\">\r\n\r\n</FRAMESET>", 13)}},
    {575,
     {Lit("<FRAMESET COLS=\"140,*\">\r\n <FRAMESET ROWS=\"20%,*\">\r\n  \r\n "
          "</FRAMESET>\r\n</FRAMESET>",
          27)}},
    {572, {Lit("<FRAME src=\"\" SCROLLING=\"YES\">", 18)}},
    {574, {Lit("<FRAME target= name= src=\"\" SCROLLING=\"YES\">", 30)}},
    {576,
     {Lit("<FRAME target= name= src=\"\" SCROLLING=\"YES\"\r\n  marginwidth=1 marginheight=2>",
          62)}},
    {653, {Lit("<INPUT TYPE=\"password\" NAME=\"pass_\" SIZE=30>", 10)}},
    {654, {Lit("<INPUT TYPE=\"checkbox\" NAME=\"chck_\" VALUE=\"off\">", 14)}},
    {655, {Lit("<INPUT TYPE=\"radio\" NAME=\"radio_\" VALUE=\"off\">", 14)}},
    {656, {Lit("<INPUT TYPE=\"submit\" VALUE=\"Odeslat\">", 9)}},
    {657, {Lit("<INPUT TYPE=\"reset\" VALUE=\"Vymazat\">", 9)}},
    // "Zpět" in cp1250: e with caron is byte 0xEC.
    {667, {Lit("<INPUT TYPE=\"button\" VALUE=\"Zp\xECt\" onClick=\"history.back()\">")}},
    {721,
     {Lit("<META http-equiv=\"REFRESH\" content=\"10; URL=\">", 2)},
     false,
     &kMetaReloadNotice},

    // Special characters.
    {551, {Lit("&lt;")}},
    {552, {Lit("&gt;")}},
    {553, {Lit("&amp;")}},
    {554, {Lit("&quot;")}},
    {555, {Lit("&nbsp;")}},
    {533, {Lit("&reg;")}},
    {542, {Lit("&copy;")}},
    {741, {Lit("&brvbar;")}},
    {742, {Lit("&sect;")}},
    {743, {Lit("&laquo;")}},
    {744, {Lit("&raquo;")}},
    {745, {Lit("&not;")}},
    {746, {Lit("&deg;")}},
    {747, {Lit("&plusmn;")}},
    {748, {Lit("&micro;")}},
    {749, {Lit("&middot;")}},
    {750, {Lit("&times;")}},
    {751, {Lit("&divide;")}},
};

const SimpleTagCommand* FindSimpleTag(CommandId id) {
  const auto* row = std::find_if(std::begin(kSimpleTags), std::end(kSimpleTags),
                                 [id](const SimpleTagCommand& c) { return c.id == id; });
  return row == std::end(kSimpleTags) ? nullptr : row;
}

void PerformSimpleTag(CommandHub& hub, CommandId id) {
  const SimpleTagCommand& command = *FindSimpleTag(id);
  DocumentWindow* doc = hub.ActiveDocument();
  if (!PerformSteps(doc, command.steps)) return;
  if (command.step_right) StepCaretRight(doc);
  if (command.notice)
    hub.host().platform().ShowMessage(MessageIcon::None, MessageButtons::Ok,
                                      command.notice->caption, command.notice->text);
}

}  // namespace

std::span<const HubCommand> SimpleTagCommands() {
  static const std::vector<HubCommand> commands = [] {
    std::vector<HubCommand> list;
    for (const auto& c : kSimpleTags) list.push_back({c.id, c.id, &PerformSimpleTag});
    return list;
  }();
  return commands;
}

}  // namespace vix
