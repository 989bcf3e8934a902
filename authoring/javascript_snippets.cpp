/*
 * Holds the ready-made JavaScript effects as constant tables of text pieces, plus one table of
 * snippets sorted by command id. Each row pairs the pieces that go into the page's script with the
 * head text that shows a page already has them, the onload call that starts the effect, and the
 * texts put at the caret. JavaScriptSnippets hands out the whole table, and FindJavaScriptSnippet
 * finds one row by binary search. The row order is checked when the code compiles, because the
 * search depends on it.
 */
#include "authoring/javascript_snippets.h"

#include <algorithm>

#include "platform/command_ids.h"
#include "resources/sorted_table.h"

namespace vix {
namespace {

// To add an effect: its functions (each piece a function or a part of one,
// in page order), its texts at the caret, and a row of kSnippets.
constexpr std::string_view kGoodbyeFunctions[] = {
    "function goback()\r\n"
    "{ alert (\"Nashledanou!\");\r\n"
    "  history.go (-1);\r\n"
    "}",
};
// The leading line break starts the form on a line of its own, after whatever sits at the caret;
// the button's onClick must name goback, the function above.
constexpr std::string_view kGoodbyeAtCaret[] = {
    "\r\n"
    "<FORM name=\"buttonbar\">\r\n"
    "<INPUT TYPE=\"button\" VALUE=\"Zpět\" onClick=\"goback()\">\r\n"
    "</FORM>\r\n",
};

// Here the row's function_head, "function showtime()", is the start of the third piece, not the
// first; a head must match text in one of the pieces exactly, or a page that has the functions is
// not recognised.
constexpr std::string_view kClockFunctions[] = {
    "var timerID = null;\r\n"
    "var timerRunning = false;\r\n"
    "\r\n"
    "function stopclock()\r\n"
    "{ if(timerRunning)\r\n"
    "     clearTimeout(timerID);\r\n"
    "  timerRunning = false;\r\n"
    "}",
    "function startclock()\r\n"
    "{        // Ujisti se, ze hodiny nebezi\r\n"
    "  stopclock();\r\n"
    "  showtime();\r\n"
    "}",
    "function showtime()\r\n"
    "{ var now = new Date();\r\n"
    "  var hours = now.getHours();\r\n"
    "  var minutes = now.getMinutes();\r\n"
    "  var seconds = now.getSeconds();",
    "  var timeValue = \"\" + ((hours >12) ? hours -0 :hours);\r\n"
    "  timeValue += ((minutes < 10) ? \":0\" : \":\") + minutes;\r\n"
    "  timeValue += ((seconds < 10) ? \":0\" : \":\") + seconds;\r\n"
    "  timeValue += (hours >= 12) ? \" \" : \" \";",
    "  document.clock.face.value = timeValue;\r\n"
    "   // pokud chcete mit hodiny na stavovem radku,\r\n"
    "   // zamente vyse uvedeny radek timto:\r\n"
    "   // window.status = timeValue;\r\n"
    "\r\n"
    "  timerID = setTimeout(\"showtime()\",1000);\r\n"
    "  timerRunning = true;\r\n"
    "}",
};
// showtime writes to document.clock.face, so this form's name and its input's name must stay
// "clock" and "face"; renaming either leaves the clock with nowhere to write.
constexpr std::string_view kClockAtCaret[] = {
    "\r\n"
    "<FORM name=\"clock\" onsubmit=\"0\">\r\n"
    " <INPUT type=\"text\" size=\"6\" name=\"face\">\r\n"
    "</FORM>\r\n",
};

// showdate writes once to document.date.face, with no timer, so the row's onload call "showdate()"
// fills the field a single time when the page loads.
constexpr std::string_view kDateFunctions[] = {
    "function showdate()\r\n"
    "{ var now = new Date();\r\n"
    "  var str = \"\" + now;\r\n"
    "  var denstr = str.substring (10,8);\r\n"
    "  if (str.substring (9,8)==\"0\")\r\n"
    "      denstr = str.substring (10,9);",
    "  var den = denstr;\r\n"
    "  var mesic = now.getMonth()+1;\r\n"
    "  var rok = now.getYear();\r\n"
    "  var dateValue= \"\" + den + \".\" + mesic + \".\" + rok + \"  \";\r\n"
    "  document.date.face.value = dateValue;\r\n"
    "}",
};
// The form name "date" and field "face" match what showdate writes to.
constexpr std::string_view kDateAtCaret[] = {
    "\r\n"
    "<FORM name=\"date\" onsubmit=\"0\">\r\n"
    " <INPUT type=\"text\" size=\"6\" name=\"face\">\r\n"
    "</FORM>\r\n",
};

// One function split over several pieces, with only the first holding the head; it writes to
// window.status, so the row has no texts at the caret. Started as scrollit_r2l(100), seed counts
// down every 100 ms: at seed 100 the message follows 100 spaces, at seed -5 it is shown from its
// sixth character on, and once -seed reaches the message length the status is blanked and the
// cycle restarts at 100 after 75 ms.
constexpr std::string_view kScrollerFunctions[] = {
    "function scrollit_r2l(seed)\r\n"
    "{ var m1  = \"Vítejte na naší WWW stránce.      \";\r\n"
    "  var m2  = \"Vaší návštěvou jsme poctěni.      \";\r\n"
    "  var msg=m1+m2\r\n"
    "  var out = \" \";\r\n"
    "  var c   = 1;",
    "  if (seed > 100)\r\n"
    "   { seed--;\r\n"
    "     var cmd=\"scrollit_r2l(\" + seed + \")\";\r\n"
    "     timerTwo=window.setTimeout(cmd,100);\r\n"
    "   }\r\n"
    "  else\r\n"
    "   if (seed <= 100 && seed > 0)\r\n"
    "     { for (c=0 ; c < seed ; c++)\r\n"
    "           { out+=\" \"; }",
    "       out+=msg;\r\n"
    "       seed--;\r\n"
    "       var cmd=\"scrollit_r2l(\" + seed + \")\";\r\n"
    "       window.status=out;\r\n"
    "       timerTwo=window.setTimeout(cmd,100);\r\n"
    "     }",
    "    else\r\n"
    "     if (seed <= 0)\r\n"
    "       { if (-seed < msg.length)\r\n"
    "           { out+=msg.substring(-seed,msg.length);\r\n"
    "             seed--;\r\n"
    "             var cmd=\"scrollit_r2l(\" + seed + \")\";",
    "             window.status=out;\r\n"
    "             timerTwo=window.setTimeout(cmd,100);\r\n"
    "           }\r\n"
    "          else\r\n"
    "           { window.status=\" \";\r\n"
    "             timerTwo=window.setTimeout(\"scrollit_r2l(100)\",75);\r\n"
    "           }\r\n"
    "       }\r\n"
    "}",
};

// The onload call TitleBar('') sets the default status text; the visible link comes from the link
// dialog (kLinkWithDescription), so there are no texts at the caret.
constexpr std::string_view kLinkStatusFunctions[] = {
    "function TitleBar(banTxt)\r\n"
    "{ var stnd=\"Standardní text\";  // kdyz neni mys nad nicim\r\n"
    "  window.defaultStatus = stnd; // standardni text\r\n"
    "  if (banTxt=='')\r\n"
    "    {window.status=stnd;}\r\n"
    "   else\r\n"
    "    {window.status = banTxt;}\r\n"
    "}",
};

// The first two pieces are top-level statements, not functions, so the head is OverImage, in the
// third piece. OverImage and OffImage build variable names with eval from the image name, so
// "Button1" here must match the NAME and the calls in kRolloverAtCaret.
constexpr std::string_view kRolloverFunctions[] = {
    "browserName = navigator.appName;\r\n"
    "browserVer = parseInt(navigator.appVersion);\r\n"
    "\r\n"
    "if (browserName == \"Netscape\" && browserVer >= 3) version = \"Ver3\";\r\n"
    "   else version = \"n2\"\r\n"
    "\r\n"
    "if (version == \"Ver3\")",
    "  {\r\n"
    "   Button1Off = new Image();\r\n"
    "   Button1Off.src = \"picname1.gif\";  // odkaz na první soubor\r\n"
    "   Button1On = new Image();\r\n"
    "   Button1On.src = \"picname2.gif\";   // odkaz na druhý soubor\r\n"
    "  }\r\n",
    "function OverImage(imageName)\r\n"
    "{ if (version == \"Ver3\")\r\n"
    "  { gotFocus = eval(imageName + \"On.src\");\r\n"
    "    document [imageName].src = gotFocus;\r\n"
    "  }\r\n"
    "}\r\n",
    "function OffImage(imageName)\r\n"
    "{ if (version == \"Ver3\")\r\n"
    "  { lostFocus = eval(imageName + \"Off.src\");\r\n"
    "    document [imageName].src = lostFocus;\r\n"
    "  }\r\n"
    "}",
};
// Two texts: the link with its mouse handlers, then the image that closes the link.
constexpr std::string_view kRolloverAtCaret[] = {
    "\r\n"
    "<A HREF=\"\" TARGET=\"_top\"\r\n"
    " onMouseOver=\"window.status='Komentář';OverImage('Button1'); return true\"\r\n"
    " onMouseOut=\"window.status='';OffImage('Button1'); return true\">\r\n",
    "  <IMG NAME=\"Button1\" VSPACE=0 SRC=\"picname1.gif\" BORDER=0 ALT=\"\"></A>\r\n",
};

// The closing document.writeln runs ConfirmTest while the page is read, so the row needs no onload
// call.
constexpr std::string_view kConfirmFunctions[] = {
    "function ConfirmTest()\r\n"
    " { if (!confirm (\"\\nPokračovat?\\nStiskněte Ok pro pokračování\"))\r\n"
    "      history.go(-1)\r\n"
    "      return \" \"\r\n"
    " }\r\n"
    " document.writeln (ConfirmTest())",
};

// Carries its own SCRIPT element and goes whole at the caret; its row has no head and no
// functions, so the page's script is left untouched.
constexpr std::string_view kGreetingAtCaret[] = {
    "\r\n"
    "<SCRIPT> <!-- Tento script zajistí pozdravení uživatele dle hodin\r\n"
    "\r\n"
    " var now = new Date();\r\n"
    " var hours = now.getHours();\r\n"
    "\r\n"
    " if (hours < 7)\r\n"
    "   document.write ('Dobré brzké ráno!');\r\n"
    "  else\r\n",
    "   if (hours < 12)\r\n"
    "     document.write ('Dobré dopoledne!');\r\n"
    "    else\r\n"
    "     if (hours < 18)\r\n"
    "       document.write ('Dobré odpoledne!');\r\n",
    "      else\r\n"
    "       document.write ('Dobrý večer!');\r\n"
    "// -->\r\n"
    "</SCRIPT>\r\n",
};

// Ordered by command, for the lookup.
constexpr JavaScriptSnippet kSnippets[] = {
    {cmd::kScriptGoodbye, "function goback()", kGoodbyeFunctions, "", kGoodbyeAtCaret},
    {cmd::kScriptClock, "function showtime()", kClockFunctions, "startclock()", kClockAtCaret},
    {cmd::kScriptDate, "function showdate()", kDateFunctions, "showdate()", kDateAtCaret},
    {cmd::kScriptScroller,
     "function scrollit_r2l(seed)",
     kScrollerFunctions,
     "scrollit_r2l(100)",
     {}},
    {cmd::kScriptLinkStatus,
     "function TitleBar(banTxt)",
     kLinkStatusFunctions,
     "TitleBar('')",
     {},
     CaretElement::kLinkWithDescription},
    {cmd::kScriptRollover, "function OverImage(imageName)", kRolloverFunctions, "",
     kRolloverAtCaret},
    {cmd::kScriptConfirm, "function ConfirmTest()", kConfirmFunctions, "", {}},
    {cmd::kScriptButtonLink, "", {}, "", {}, CaretElement::kButtonAsLink},
    {cmd::kScriptGreeting, "", {}, "", kGreetingAtCaret},
};

// FindJavaScriptSnippet's lower_bound needs rows sorted by id with no repeats; a row out of order
// or a duplicate id stops the build.
static_assert(StrictlyIncreasing(kSnippets, &JavaScriptSnippet::id));

}  // namespace

std::span<const JavaScriptSnippet> JavaScriptSnippets() { return kSnippets; }

const JavaScriptSnippet* FindJavaScriptSnippet(CommandId id) {
  // The search finds the first row whose id is not below `id`; an id that falls between two rows
  // lands on the later one.
  const auto* it = std::ranges::lower_bound(kSnippets, id, {}, &JavaScriptSnippet::id);
  // That row is returned only when its id matches; past the end or on a mismatch the result is
  // nullptr.
  return it != std::end(kSnippets) && it->id == id ? it : nullptr;
}

}  // namespace vix
