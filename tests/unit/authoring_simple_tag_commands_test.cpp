/*
 * Dispatches each simple tag command through a CommandHub on a fresh FakeHubHost, twice per
 * command: once with a bare caret and once with "abc" selected. The result is compared with its
 * caret marked. A second test checks the two commands that also show a message box, including its
 * icon, buttons, caption and text. A new host and hub for every run keep messages, text and the
 * last command from leaking between runs.
 */
#include <gtest/gtest.h>

#include "authoring/command_hub.h"
#include "caret_marker.h"
#include "fake_hub_host.h"

namespace vix {
namespace {

// Expected text with '|' marking the caret: once with nothing selected and
// once with "abc" selected; the document holds "x" and "y" around it, so a
// position counted from 0 instead of from the selection shows.
struct Case {
  // The command passed to CommandHub::Dispatch.
  CommandId id;
  // The text expected between "x" and "y" when nothing is selected.
  const char* empty;
  // The same with "abc" selected; the selection stays in the text, either inside the new tags or
  // after the inserted text.
  const char* selected;
};

// The table falls into groups separated by blank lines. Paired tags wrap the selection, with the
// caret after the opening tag. The next group writes only the opening tag for a bare caret, and
// also a closing tag when text is selected. Then come tags with attributes, where the caret lands
// inside a value but a selection still goes between the tags. Next, elements with no closing tag
// are put in front of the selection. Character references close the table and also go in front.
const Case kCases[] = {
    {601, "<B>|</B>", "<B>|abc</B>"},
    {602, "<I>|</I>", "<I>|abc</I>"},
    {539, "<BLINK>|</BLINK>", "<BLINK>|abc</BLINK>"},
    {641, "<DFN>|</DFN>", "<DFN>|abc</DFN>"},
    {642, "<EM>|</EM>", "<EM>|abc</EM>"},
    {643, "<CITE>|</CITE>", "<CITE>|abc</CITE>"},
    {644, "<CODE>|</CODE>", "<CODE>|abc</CODE>"},
    {645, "<KBD>|</KBD>", "<KBD>|abc</KBD>"},
    {646, "<SAMP>|</SAMP>", "<SAMP>|abc</SAMP>"},
    {647, "<STRONG>|</STRONG>", "<STRONG>|abc</STRONG>"},
    {648, "<VAR>|</VAR>", "<VAR>|abc</VAR>"},
    {649, "<TT>|</TT>", "<TT>|abc</TT>"},
    {661, "<STRIKE>|</STRIKE>", "<STRIKE>|abc</STRIKE>"},
    {662, "<BIG>|</BIG>", "<BIG>|abc</BIG>"},
    {663, "<SMALL>|</SMALL>", "<SMALL>|abc</SMALL>"},
    {664, "<SUB>|</SUB>", "<SUB>|abc</SUB>"},
    {665, "<SUP>|</SUP>", "<SUP>|abc</SUP>"},
    {603, "<H1>|</H1>", "<H1>|abc</H1>"},
    {604, "<H2>|</H2>", "<H2>|abc</H2>"},
    {605, "<H3>|</H3>", "<H3>|abc</H3>"},
    {606, "<H4>|</H4>", "<H4>|abc</H4>"},
    {607, "<H5>|</H5>", "<H5>|abc</H5>"},
    {608, "<H6>|</H6>", "<H6>|abc</H6>"},
    {507, "<CENTER>|</CENTER>", "<CENTER>|abc</CENTER>"},
    {525, "<BLOCKQUOTE>|</BLOCKQUOTE>", "<BLOCKQUOTE>|abc</BLOCKQUOTE>"},
    {526, "<PRE>|</PRE>", "<PRE>|abc</PRE>"},
    {556, "<NOBR>|</NOBR>", "<NOBR>|abc</NOBR>"},
    {586, "<CAPTION>|</CAPTION>", "<CAPTION>|abc</CAPTION>"},
    {573, "<NOFRAMES>|</NOFRAMES>", "<NOFRAMES>|abc</NOFRAMES>"},

    {506, "<P>|", "<P>|abc</P>"},
    {514, "<DT>|", "<DT>|abc</DT>"},
    {521, "<DD>|", "<DD>|abc</DD>"},
    {515, "<LI>|", "<LI>|abc</LI>"},
    {517, "<TR>|", "<TR>|abc</TR>"},
    {518, "<TH>|", "<TH>|abc</TH>"},
    {519, "<TD>|", "<TD>|abc</TD>"},

    {803, "<H1 align=|center></H1>", "<H1 align=|center>abc</H1>"},
    {804, "<H2 align=|center></H2>", "<H2 align=|center>abc</H2>"},
    {805, "<H3 align=|center></H3>", "<H3 align=|center>abc</H3>"},
    {806, "<H4 align=|center></H4>", "<H4 align=|center>abc</H4>"},
    {807, "<H5 align=|center></H5>", "<H5 align=|center>abc</H5>"},
    {808, "<H6 align=|center></H6>", "<H6 align=|center>abc</H6>"},
    {522, "<A NAME=\"|\"></A>", "<A NAME=\"|\">abc</A>"},
    {531, "<A HREF=\"mailto:|\"></A>", "<A HREF=\"mailto:|\">abc</A>"},
    {523, "<ADDRESS>\r\n|</ADDRESS>", "<ADDRESS>\r\n|abc</ADDRESS>"},
    {581, "<TR align=|center valign=top>", "<TR align=|center valign=top>abc</TR>"},
    {582, "<TH align=|center valign=top nowrap>", "<TH align=|center valign=top nowrap>abc</TH>"},
    {583, "<TD align=|center valign=top nowrap>", "<TD align=|center valign=top nowrap>abc</TD>"},
    {584, "<TH align=|center valign=top nowrap colspan=2 rowspan=2>",
     "<TH align=|center valign=top nowrap colspan=2 rowspan=2>abc</TH>"},
    {585, "<TD align=|center valign=top nowrap colspan=2 rowspan=2>",
     "<TD align=|center valign=top nowrap colspan=2 rowspan=2>abc</TD>"},
    {651, "<FORM ACTION=\"mailto:|\" METHOD=POST></FORM>",
     "<FORM ACTION=\"mailto:|\" METHOD=POST>abc</FORM>"},
    {659, "<TEXTAREA NAME=\"tx_area_|\" ROWS=4 COLS=40></TEXTAREA>",
     "<TEXTAREA NAME=\"tx_area_|\" ROWS=4 COLS=40>abc</TEXTAREA>"},
    {731, "<SCRIPT language=\"JavaScript\">|</SCRIPT>",
     "<SCRIPT language=\"JavaScript\">|abc</SCRIPT>"},

    {505, "<BR>|", "<BR>|abc"},
    {529, "<BR clear=all>|", "<BR clear=all>|abc"},
    {557, "<WBR>|", "<WBR>|abc"},
    {508, "<HR width=95%>|", "<HR width=95%>|abc"},
    {562, "<HR align=center size=1 width=95%>|", "<HR align=center size=1 width=95%>|abc"},
    {561, "<HR noshade>|", "<HR noshade>|abc"},
    {587, "<BGSOUND SRC=\"|.mid\" LOOP=infinite>", "<BGSOUND SRC=\"|.mid\" LOOP=infinite>abc"},
    {532, "<A HREF=\"|\"><IMG SRC=\"\" border=0></A>",
     "<A HREF=\"|\"><IMG SRC=\"\" border=0></A>abc"},
    {669, "<BASE HREF=\"|\">", "<BASE HREF=\"|\">abc"},
    {668, "<BASE TARGET=\"|_top\">", "<BASE TARGET=\"|_top\">abc"},
    {558, "<BASEFONT size=\"|4\">", "<BASEFONT size=\"|4\">abc"},
    {527, "<|>", "<|>abc"},
    {528, "</|>", "</|>abc"},
    {571, "<FRAMESET COLS=\"40%,*\">\r\n|\r\n</FRAMESET>",
     "<FRAMESET COLS=\"40%,*\">\r\n|\r\n</FRAMESET>abc"},
    {575,
     "<FRAMESET COLS=\"140,*\">\r\n <FRAMESET ROWS=\"20%,*\">\r\n  |\r\n "
     "</FRAMESET>\r\n</FRAMESET>",
     "<FRAMESET COLS=\"140,*\">\r\n <FRAMESET ROWS=\"20%,*\">\r\n  |\r\n "
     "</FRAMESET>\r\n</FRAMESET>abc"},
    {572, "<FRAME src=\"|\" SCROLLING=\"YES\">", "<FRAME src=\"|\" SCROLLING=\"YES\">abc"},
    {574, "<FRAME target=| name= src=\"\" SCROLLING=\"YES\">",
     "<FRAME target=| name= src=\"\" SCROLLING=\"YES\">abc"},
    {576, "<FRAME target=| name= src=\"\" SCROLLING=\"YES\"\r\n  marginwidth=1 marginheight=2>",
     "<FRAME target=| name= src=\"\" SCROLLING=\"YES\"\r\n  marginwidth=1 marginheight=2>abc"},
    {653, "<INPUT TYPE=\"password\" NAME=\"pass_|\" SIZE=30>",
     "<INPUT TYPE=\"password\" NAME=\"pass_|\" SIZE=30>abc"},
    {654, "<INPUT TYPE=\"checkbox\" NAME=\"chck_|\" VALUE=\"off\">",
     "<INPUT TYPE=\"checkbox\" NAME=\"chck_|\" VALUE=\"off\">abc"},
    {655, "<INPUT TYPE=\"radio\" NAME=\"radio_|\" VALUE=\"off\">",
     "<INPUT TYPE=\"radio\" NAME=\"radio_|\" VALUE=\"off\">abc"},
    {656, "<INPUT TYPE=\"submit\" VALUE=\"|Odeslat\">",
     "<INPUT TYPE=\"submit\" VALUE=\"|Odeslat\">abc"},
    {657, "<INPUT TYPE=\"reset\" VALUE=\"|Vymazat\">",
     "<INPUT TYPE=\"reset\" VALUE=\"|Vymazat\">abc"},
    {667, "<INPUT TYPE=\"button\" VALUE=\"Zp\xECt\" onClick=\"history.back()\">|",
     "<INPUT TYPE=\"button\" VALUE=\"Zp\xECt\" onClick=\"history.back()\">|abc"},
    {721, "<META http-equiv=\"REFRESH\" content=\"10; URL=|\">",
     "<META http-equiv=\"REFRESH\" content=\"10; URL=|\">abc"},
    {634,
     "<IMG SRC=\"http://counter.example.com/cgi-bin/nph-count?width=5&link=|\" \r\n     "
     "height=20 width=80 alt=\"Po\xE8\xEDtadlo\">",
     "<IMG SRC=\"http://counter.example.com/cgi-bin/nph-count?width=5&link=|\" \r\n     "
     "height=20 width=80 alt=\"Po\xE8\xEDtadlo\">abc"},

    {551, "&lt;|", "&lt;|abc"},
    {552, "&gt;|", "&gt;|abc"},
    {553, "&amp;|", "&amp;|abc"},
    {554, "&quot;|", "&quot;|abc"},
    {555, "&nbsp;|", "&nbsp;|abc"},
    {533, "&reg;|", "&reg;|abc"},
    {542, "&copy;|", "&copy;|abc"},
    {741, "&brvbar;|", "&brvbar;|abc"},
    {742, "&sect;|", "&sect;|abc"},
    {743, "&laquo;|", "&laquo;|abc"},
    {744, "&raquo;|", "&raquo;|abc"},
    {745, "&not;|", "&not;|abc"},
    {746, "&deg;|", "&deg;|abc"},
    {747, "&plusmn;|", "&plusmn;|abc"},
    {748, "&micro;|", "&micro;|abc"},
    {749, "&middot;|", "&middot;|abc"},
    {750, "&times;|", "&times;|abc"},
    {751, "&divide;|", "&divide;|abc"},
};

// Runs the command on "x" + before + "y" with `selected` chosen and returns
// the result with the caret marked.
std::string RunMarked(CommandId id, std::string_view selected) {
  test::FakeHubHost host;
  CommandHub hub(host);
  host.doc.InsertText("x" + std::string(selected) + "y");
  // For "" this is a caret at 1; for "abc" it selects 1..4, so a tag placed from offset 0 would
  // land before "x".
  host.doc.SetSelection(1, static_cast<std::uint16_t>(1 + selected.size()));
  hub.Dispatch(id);
  return test::MarkedCaret(host.doc);
}

TEST(SimpleTagCommandsTest, InsertTheirTextAndPlaceTheCaret) {
  for (const Case& c : kCases) {
    // Streaming the id labels any failure with its command.
    EXPECT_EQ(RunMarked(c.id, ""), "x" + std::string(c.empty) + "y") << c.id;
    EXPECT_EQ(RunMarked(c.id, "abc"), "x" + std::string(c.selected) + "y") << c.id;
  }
}

// The commands that tell the user what to type at the caret.
TEST(SimpleTagCommandsTest, NoticesTellWhatToType) {
  // Command 721 shows no icon and 634 an information icon; both expect only an OK button.
  const struct {
    CommandId id;
    MessageIcon icon;
    const char* caption;
    const char* text;
  } notices[] = {
      {721, MessageIcon::None, "Meta instrukce",
       "Na pozici kurzoru zapište URL, na které se má přejít."},
      {634, MessageIcon::Information, "Počítadlo",
       "Na pozici kurzoru vložte kompletní URL Vašeho dokumentu"},
  };
  for (const auto& n : notices) {
    // A fresh host per notice, so messages[0] can only come from this command.
    test::FakeHubHost host;
    CommandHub hub(host);
    // Dispatched on an empty document with no selection.
    hub.Dispatch(n.id);
    // ASSERT stops this test before messages[0] is read if the count is not one.
    ASSERT_EQ(host.platform_.messages.size(), 1u) << n.id;
    const auto& m = host.platform_.messages[0];
    EXPECT_EQ(m.icon, n.icon) << n.id;
    EXPECT_EQ(m.buttons, MessageButtons::Ok) << n.id;
    EXPECT_EQ(m.caption, n.caption) << n.id;
    EXPECT_EQ(m.text, n.text) << n.id;
  }
}

}  // namespace
}  // namespace vix
