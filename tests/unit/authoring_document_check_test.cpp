/*
 * Checks the page check in two layers. CheckDocumentText scans a page and returns a problem code,
 * a position and a message. DocumentCheck runs that scan on a text view, reports through the
 * platform's message box and the status line, and moves the caret. Most tests go through
 * ExpectCases, which strips the '|' caret mark from each page, checks the code and, when a mark
 * was there, puts a mark back at the reported position so the two marked pages must match. The
 * command tests build a fake platform, a document window and a text view per run, because
 * DocumentCheck works on a view.
 */
#include <gtest/gtest.h>

#include "authoring/document_check.h"
#include "caret_marker.h"
#include "editor/document_window.h"
#include "editor/text_view.h"
#include "fake_platform.h"
#include "furniture/status_line.h"

namespace vix {
namespace {

// A page with '|' where the caret goes for its problem (no mark: the
// position is not checked), and the problem's code.
struct Case {
  // SplitCaretMark takes the '|' out; with no mark it reports std::string::npos as the position,
  // which ExpectCases treats as a page whose place is not checked.
  std::string marked;
  // Expected problem code; the clean and valid pages all expect 0.
  int code;
};

// Each failure is streamed with the marked page, so the output names the case that broke.
void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const test::MarkedText page = test::SplitCaretMark(c.marked);
    const DocumentCheckResult r = CheckDocumentText(page.text);
    EXPECT_EQ(r.code, c.code) << c.marked;
    if (page.position != std::string::npos) {
      // Rebuilding the marked text makes a failure show where the check put the caret next to
      // where the case expects it; for "a |> b" the check must report position 2.
      EXPECT_EQ(test::WithCaretMark(page.text, r.position), c.marked);
    }
  }
}

// The pages cover CRLF breaks, P, LI, TR and TD without end tags, unquoted and spaced attribute
// values, a comment with quotes and '=', a DOCTYPE and a tag split over lines.
TEST(DocumentCheckTest, CleanDocumentsPass) {
  ExpectCases({
      {"<HTML>\r\n<BODY><P>a<P>b</BODY>\r\n</HTML>\r\n", 0},
      {"<UL><LI>a<LI>b</UL><TABLE><TR><TD>x</TABLE>", 0},
      {"<IMG SRC=x.gif><IMG SRC= x.gif><IMG SRC=\"a b.gif\">", 0},
      {"<A HREF =x TITLE= \"y\" NAME=#a>t</A><FONT SIZE=+1 COLOR=-1>f</FONT>", 0},
      {"<A HREF=\"x\r\ny\">t</A>", 0},  // a value may span lines
      {"<!-- a \"b\" = c --><!DOCTYPE html>", 0},
      {"<IMG\r\nSRC=x.gif\r\n>", 0},
  });
}

// Valid pages of HTML's own rules: elements without an end tag, elements
// whose end tag may be left out, XML declarations and XHTML's "/>".
TEST(DocumentCheckTest, ValidPagesPass) {
  ExpectCases({
      {"<HTML><HEAD><TITLE>t</TITLE>\r\n<LINK REL=stylesheet "
       "HREF=\"a.css\">\r\n<BODY>x</BODY></HTML>",
       0},
      {"<OBJECT DATA=a.swf><PARAM NAME=q VALUE=high></OBJECT><ISINDEX>", 0},
      {"<VIDEO><SOURCE SRC=a.webm><TRACK SRC=a.vtt></VIDEO>", 0},
      {"<TABLE><COLGROUP><COL><COL></COLGROUP><THEAD><TR><TH>a<TBODY><TR><TD>b"
       "<TFOOT><TR><TD>c</TABLE>",
       0},
      {"<TABLE><COLGROUP SPAN=2><TBODY><TR><TD>b</TBODY></TABLE>", 0},
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!DOCTYPE html>\r\n<HTML></HTML>", 0},
      {"<?xml-stylesheet type=\"text/css\" href=\"a.css\"?><P>x</P>", 0},
      {"<P>a<BR/>b<IMG SRC=\"x.gif\" /><BR />c</P>", 0},
      {"<HEAD><META CHARSET=\"utf-8\"/><LINK REL=icon HREF=a.ico/></HEAD>", 0},
      {"<DIV/><A NAME=x /><SCRIPT SRC=a.js/><B>x</B>", 0},
      {"<DIV CLASS=a\r\n/>", 0},  // "/>" on the tag's last line
  });
}

// The check's own rules stay for such pages too.
TEST(DocumentCheckTest, ValidPageRulesKeepTheCheckStrict) {
  // In these cases the reported place is the character before an end tag's '>' or the character
  // that broke the rule, as in "<BR|/X>", where it sits on the '/'.
  ExpectCases({
      {"<LINK REL=x></LINK|>", 4},
      {"<TABLE><COL></COL|></TABLE>", 4},
      {"<HEAD>|\"t\"</HEAD>", 2},
      {"<?xml version=\"1.0\"?>a |\"b\"", 2},
      {"<? a <| b ?>", 8},
      {"<BR|/X>", 3},
      {"<B/>x</B|>", 6},  // an empty B leaves nothing to close
      {"<B>x<B|/></B>", 12},
      {"<THEAD><TR><TD>x</TBODY|>", 6},
  });
}

// Every code from 1 to 13 has a case here; codes 3, 6, 7 and 11 have more than one, each with its
// own place.
TEST(DocumentCheckTest, EveryProblemHasItsCodeAndPlace) {
  ExpectCases({
      {"a |> b", 1},
      {"a |\"b\"", 2},
      {"<H|8>", 3},
      {"<| B>", 3},
      {"<BLOCKQUOTE|S>", 3},
      {"<BR></BR|>", 4},
      {"<B><I>x</B|></I>", 5},
      {"</TABLE|>", 6},
      {"<P></B|>", 6},  // the optional-end P goes, then nothing is open
      {"<A HREF=\"|x>", 7},
      {"<IMG SRC=\"|x", 7},  // still in the value at the end
      {"<!-- a <| b -->", 8},
      {"<A HREF=x|\"y\">", 9},
      {"<A 1|=x>", 10},
      {"<IMG SRC=*|>", 11},
      {"<IMG SRC= |*>", 11},
      {"<B>x<B|>y</B></B>", 12},
      {"<HTML><BODY></BODY><FRAMESET|>", 13},
  });
}

TEST(DocumentCheckTest, OpenTagsAreReportedWithTheirLine) {
  const std::string page = "<HTML>\r\n<B>x\r\n</HTML>";
  const DocumentCheckResult r = CheckDocumentText(page);
  EXPECT_EQ(r.code, 5);
  EXPECT_EQ(test::WithCaretMark(page, r.position), "<HTML>\r\n<B>x\r\n</HTML|>");
  EXPECT_EQ(r.text, "Tag B (řádek 2) by na tomto místě měl mít koncovou část.");
  // H7 is read as a name of its own that needs an end tag.
  const std::string unclosed = "<BODY>\r\n<H7>x\r\n";
  // With no end tag at all, the report comes at the end of the text, so the position equals the
  // page's size.
  const DocumentCheckResult end = CheckDocumentText(unclosed);
  EXPECT_EQ(end.code, 5);
  EXPECT_EQ(end.text, "Tag H7 (řádek 2) by na tomto místě měl mít koncovou část.");
  EXPECT_EQ(end.position, unclosed.size());
}

TEST(DocumentCheckTest, OnlyTheFirst2999CharactersOfALineAreChecked) {
  // The <B> falls beyond the buffer, so </B> closes nothing.
  const std::string line(2999, 'a');
  const DocumentCheckResult r = CheckDocumentText(line + "<B>\r\n</B>");
  EXPECT_EQ(r.code, 6);
  // The second line starts after 2999 + 3 + 2 = 3004 characters, and "</B" adds 3, putting the
  // place before the '>'.
  EXPECT_EQ(r.position, 3004 + 3);
  // With one 'a' fewer, the '<' falls inside the 2999 checked characters but the 'B' does not, and
  // that cut tag gives code 3.
  EXPECT_EQ(CheckDocumentText(std::string(2998, 'a') + "<B>\r\n</B>").code, 3);
}

TEST(DocumentCheckTest, ProgressGoesByLines) {
  std::vector<int> seen;
  // The callback gets a percentage per line: four lines give 0, 25, 50 and 75, so 100 is never
  // reported here.
  CheckDocumentText("a\r\nb\r\nc\r\nd", [&](int p) { seen.push_back(p); });
  EXPECT_EQ(seen, (std::vector<int>{0, 25, 50, 75}));
}

// DocumentCheck returns kDocumentCheckHoldTicks after a problem and std::nullopt after a clean
// page; both runs show exactly one message.
TEST(DocumentCheckTest, CommandReportsAndPlacesTheCaret) {
  test::FakePlatform platform;
  AppSettings settings;
  TagColors colours;
  DocumentWindow doc{platform, ""};
  TextView view{doc, platform, settings, colours};
  StatusLine status;
  doc.InsertText("<B>x<B>y</B></B>");
  // Clearing the flag lets the last check of this run show that placing the caret and reporting do
  // not modify the document.
  doc.ClearModified();
  EXPECT_EQ(DocumentCheck(view, platform, status), kDocumentCheckHoldTicks);
  // The caret is moved to the reported position of the second <B>.
  EXPECT_EQ(test::MarkedCaret(doc), "<B>x<B|>y</B></B>");
  const std::string text =
      "Tento tag již v tomto místě platí (chybí koncová část nebo přebývá tato počáteční).";
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].caption, "Kontrola dokumentu");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(platform.messages[0].text,
            text +
                "\r\n\r\n(Tato funkce je ve tvorbě. Autor se rád dozví všechny náměty a "
                "připomínky k ní.)");
  // The status line gets the bare message, while the message box adds a note after a blank line.
  EXPECT_EQ(status.Text(), text);
  EXPECT_FALSE(doc.IsModified());

  platform.messages.clear();
  doc.ClearText();
  doc.InsertText("<B>ok</B>");
  EXPECT_EQ(DocumentCheck(view, platform, status), std::nullopt);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
  EXPECT_TRUE(platform.messages[0].text.starts_with(
      "Kontrola proběhla v pořádku. Dokument je Ok.\r\n\r\n(Tato"));
  EXPECT_EQ(test::MarkedCaret(doc), "<B>ok</B>|");
}

// A META charset that contradicts the document's encoding adds a warning message, so a warned run
// shows two messages and an unwarned one shows one.
TEST(DocumentCheckTest, WarnsWhenTheMetaCharsetContradictsTheEncoding) {
  const struct {
    const char* meta;
    TextEncoding encoding;
    bool warned;
  } cases[] = {
      {"<meta charset=\"utf-8\">", TextEncoding::Cp1250, true},
      {"<meta charset=\"UTF-8\">", TextEncoding::Utf8, false},
      {"<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">",
       TextEncoding::Utf8, true},
      {"<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">",
       TextEncoding::Cp1250, false},
      {"<p>no declaration", TextEncoding::Utf8, false},
  };
  for (const auto& c : cases) {
    test::FakePlatform platform;
    AppSettings settings;
    TagColors colours;
    DocumentWindow doc{platform, ""};
    TextView view{doc, platform, settings, colours};
    StatusLine status;
    // The encoding is set before the text goes in; utf-8 against Cp1250 and windows-1250 against
    // Utf8 warn, while a matching charset or no declaration does not.
    doc.SetEncoding({c.encoding, false});
    doc.InsertText(c.meta);
    DocumentCheck(view, platform, status);
    // The trace still labels the assertions below, which are where each page's result is judged.
    SCOPED_TRACE(c.meta);
    ASSERT_EQ(platform.messages.size(), c.warned ? 2u : 1u);
    if (c.warned) {
      EXPECT_TRUE(platform.messages[0].text.starts_with("Tag <META> uvádí kódování"));
    }
  }
}

}  // namespace
}  // namespace vix
