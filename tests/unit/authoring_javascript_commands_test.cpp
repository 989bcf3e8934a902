/*
 * Checks InsertJavaScriptSnippet. For a snippet command it adds the snippet's functions into the
 * page's SCRIPT element, creating one when there is none, may add an onload call to the BODY tag,
 * and inserts the snippet's texts at the caret. Each SnippetCase gives a marked page, the message
 * answers and the expected page. The {F} and {E} tokens in it are filled from
 * FindJavaScriptSnippet's pieces converted with Utf8ToCp1250WithReferences, and the captions of
 * the messages shown are checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "authoring/javascript_commands.h"
#include "authoring/javascript_snippets.h"
#include "caret_marker.h"
#include "editor/codepage.h"
#include "editor_view_fixture.h"

namespace vix {
namespace {

// A page and what a snippet command makes of it. '|' marks the caret; in
// the expected text "{F}" stands for the command's functions as inserted
// (after a blank line, each piece on its lines) and "{E}" for its texts at
// the caret, whose wording the batch transcripts hold.
struct SnippetCase {
  const char* name;
  // Command 737 also opens a link dialog, answered from link.
  CommandId id;
  const char* page;
  // Loaded into the fake platform before the command runs; the case that creates a script answers
  // Yes.
  std::vector<MessageAnswer> answers;
  const char* expected;
  std::vector<std::string> captions;  // of the messages shown
  const char* link = nullptr;         // the link dialog's address; nullptr cancels
};

const SnippetCase kCases[] = {
    {"a comment opening that ends its line: the functions follow it",
     739,
     "<SCRIPT><!--\r\n// -->\r\n</SCRIPT>\r\n<BODY>|x",
     {},
     "<SCRIPT><!--{F}\r\n// -->\r\n</SCRIPT>\r\n<BODY>|x",
     {}},
    {"a comment opening with more on its line: the functions follow the line",
     739,
     "<SCRIPT> <!-- hide\r\n// -->\r\n</SCRIPT>\r\n<BODY>|",
     {},
     "<SCRIPT> <!-- hide{F}\r\n// -->\r\n</SCRIPT>\r\n<BODY>|",
     {}},
    {"a place above the script does not move",
     732,
     "|<SCRIPT></SCRIPT><BODY>",
     {},
     "{E}|<SCRIPT>{F}</SCRIPT><BODY>",
     {}},
    {"an onload further down the page is not the BODY tag's",
     734,
     "<SCRIPT></SCRIPT><BODY>|<IMG onload=\"x()\">",
     {},
     "<SCRIPT>{F}</SCRIPT><BODY onload=\"showdate()\">{E}|<IMG onload=\"x()\">",
     {}},
    {"a function whose brace shares its line",
     734,
     "<SCRIPT>function init() {\r\n}</SCRIPT><BODY onLoad=\"init()\">|",
     {},
     "<SCRIPT>{F}function init() {  showdate() // volani jineho Javascriptu\r\n\r\n \r\n}"
     "</SCRIPT><BODY onLoad=\"init()\">{E}|",
     {}},
    {"a brace two lines below the name is not the function's",
     734,
     "<SCRIPT>function init()\r\n\r\n{ }</SCRIPT><BODY onload=\"init()\">|",
     {},
     "<SCRIPT>{F}function init()\r\n\r\n{ }</SCRIPT><BODY onload=\"init()\" onload=\"showdate()\">"
     "{E}|",
     {"JavaScript"}},
    {"a script below the BODY tag is not searched for the onload function",
     734,
     "<BODY onload=\"init()\">|<SCRIPT>function init()\r\n{ }</SCRIPT>",
     {},
     "<BODY onload=\"init()\" onload=\"showdate()\">{E}|<SCRIPT>{F}function init()\r\n{ }</SCRIPT>",
     {}},
    {"a created script holds no onload function: the warning, a second onload",
     734,
     "<TITLE>t</TITLE><BODY onload=\"init()\">|",
     {MessageAnswer::Yes},
     "\r\n<SCRIPT language=\"JavaScript\">{F}</SCRIPT>\r\n\r\n<TITLE>t</TITLE>"
     "<BODY onload=\"init()\" onload=\"showdate()\">{E}|",
     {"SCRIPT", "JavaScript"}},
    {"a link with description: the caret at the linked text",
     737,
     "<SCRIPT></SCRIPT><BODY>|",
     {},
     "<SCRIPT>{F}</SCRIPT><BODY onload=\"TitleBar('')\">"
     "<A HREF=\"a.htm\" onMouseOver=\"TitleBar('Text...');return true\">|</A>",
     {},
     "a.htm"},
    {"the link dialog cancelled: an empty link, the caret before its end tag",
     737,
     "<SCRIPT>\r\n</SCRIPT><BODY>|",
     {},
     "<SCRIPT>{F}\r\n</SCRIPT><BODY onload=\"TitleBar('')\">"
     "<A HREF=\"\" onMouseOver=\"TitleBar('Text...');return true\">|</A>",
     {}},
};

struct JavaScriptCommandsTest : test::ViewFixture {
  UrlHistory history;

  // The texts of a snippet as the document receives them.
  static std::string Functions(const JavaScriptSnippet& s) {
    // The functions follow a blank line, and each piece gets its own CRLF.
    std::string text = "\r\n\r\n";
    for (std::string_view piece : s.functions) text += std::string(piece) + "\r\n";
    return Utf8ToCp1250WithReferences(text);
  }
  static std::string AtCaret(const JavaScriptSnippet& s) {
    std::string text;
    for (std::string_view piece : s.at_caret) text += piece;
    return Utf8ToCp1250WithReferences(text);
  }
  // Only the first occurrence is replaced; each case holds each token at most once.
  static void Replace(std::string& text, std::string_view token, const std::string& by) {
    if (const std::size_t at = text.find(token); at != std::string::npos)
      text.replace(at, token.size(), by);
  }

  void Run(const SnippetCase& c) {
    const test::MarkedText page = test::SplitCaretMark(c.page);
    // Every page here has a mark, so the position is a real offset.
    SetText(page.text, static_cast<std::uint16_t>(page.position));
    platform.messages.clear();
    platform.answers = c.answers;
    const char* link = c.link;
    // A null link cancels the dialog; otherwise field 101 gets the address and the dialog is
    // confirmed.
    platform.dialog_answer = [link](const DialogTemplate&, DialogValues& v) {
      if (link) v.SetText(101, link);
      return link != nullptr;
    };
    InsertJavaScriptSnippet(view, c.id, history);
  }
};

// The document is compared with the tokens filled in, and the captions are compared in the order
// shown; the cases show where the functions go relative to a comment opening and which onload or
// function brace is taken as the BODY's.
TEST_F(JavaScriptCommandsTest, PlacesFunctionsCallAndElement) {
  for (const SnippetCase& c : kCases) {
    Run(c);
    const JavaScriptSnippet& snippet = *FindJavaScriptSnippet(c.id);
    std::string expected = c.expected;
    Replace(expected, "{F}", Functions(snippet));
    Replace(expected, "{E}", AtCaret(snippet));
    EXPECT_EQ(test::MarkedCaret(doc), expected) << c.name;
    std::vector<std::string> captions;
    for (const auto& m : platform.messages) captions.push_back(m.caption);
    EXPECT_EQ(captions, c.captions) << c.name;
  }
}

// A piece that does not fit is refused with a beep and the command goes on:
// the date's functions stay out, their line breaks, the call and the form
// go in.
TEST_F(JavaScriptCommandsTest, PiecesThatDoNotFitAreLeftOut) {
  const std::string page = "<SCRIPT></SCRIPT><BODY>";
  // 120 characters of room, not enough for the date snippet's functions.
  const std::string filler(kMaxTextLength - page.size() - 120, 'x');
  SetText(page + filler, static_cast<std::uint16_t>(page.size()));
  InsertJavaScriptSnippet(view, 734, history);
  // Two beeps, for the two refused pieces; the four line breaks, the onload call and the text at
  // the caret still go in.
  EXPECT_EQ(platform.beeps, 2);
  EXPECT_EQ(test::MarkedCaret(doc),
            "<SCRIPT>\r\n\r\n\r\n\r\n</SCRIPT><BODY onload=\"showdate()\">" +
                AtCaret(*FindJavaScriptSnippet(734)) + "|" + filler);
}

}  // namespace
}  // namespace vix
