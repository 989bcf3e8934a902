#include <gtest/gtest.h>

#include "app/tag_deletion.h"
#include "app/tag_deletion_buffer.h"
#include "caret_marker.h"
#include "editor/document_window.h"
#include "editor/text_view.h"
#include "fake_platform.h"
#include "furniture/status_line.h"

namespace vix {
namespace {

constexpr const char* kNotOnTag = "Kurzor není umístěn na žádném tagu";
constexpr const char* kNotFound = "Párový tag nenalezen";
constexpr const char* kNoEnd = "Tag nemá konec";
constexpr const char* kNestedEnd = "Tagy jsou zřejmě vloženy rekurentně";
constexpr const char* kNestedNoNesting =
    "Tagy jsou zřejmě vloženy rekurentně, což pro tento tag není přípustné.";
constexpr const char* kNestedOther = "Tagy jsou vloženy rekurentně.";
constexpr const char* kAskTable = "Vymazat všechny tagy tabulky ?";
constexpr const char* kAskList = "Vymazat všechny tagy seznamu ?";

struct TagDeletionTest : ::testing::Test {
  test::FakePlatform platform;
  AppSettings settings;
  TagColors colours;
  DocumentWindow doc{platform, ""};
  TextView view{doc, platform, settings, colours};
  StatusLine status;

  // Runs the command on `marked` with the caret at its '|'.
  StatusRefresh Run(std::string_view marked) {
    const test::MarkedText start = test::SplitCaretMark(marked);
    doc.ClearText();
    doc.InsertText(start.text);
    const auto caret = static_cast<std::uint16_t>(start.position);
    doc.SetSelection(caret, caret);
    return TagDeletion(view, platform, status);
  }
  // The text afterwards, with the caret marked when `expected` marks it.
  std::string Result(std::string_view expected) const {
    if (expected.find(test::kCaretMark) == std::string_view::npos) return doc.Text();
    return test::MarkedCaret(doc);
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : platform.messages) texts.push_back(m.text);
    return texts;
  }
};

// The text with '|' at the caret; the text afterwards, with '|' where the
// caret must be (no mark: the caret is not checked); the messages shown.
struct Case {
  const char* text;
  std::vector<MessageAnswer> answers;
  const char* expected;
  std::vector<std::string> messages;
};

TEST_F(TagDeletionTest, DeletesTheTagAndItsPartner) {
  using A = MessageAnswer;
  const Case cases[] = {
      {"<B|>bold</B>", {}, "bold|", {}},
      {"<B>bold</|B>", {}, "bold", {}},
      {"<|b>bold</B >", {}, "bold", {}},  // names compared without regard to case
      {"a<B|R>b", {}, "ab", {}},
      {"<!|-- note -->x", {}, "x", {}},
      {"<|P>text", {}, "text", {}},
      {"</|B>x", {}, "x", {kNotFound}},
      {"<|B>x</B", {}, "x</B", {kNoEnd}},
      {"<|I>x", {}, "x", {kNotFound}},
      // HTML's elements without an end tag, and with an optional one.
      {"<|LINK REL=x>a", {}, "a", {}},
      {"<|TBODY>x", {}, "x", {}},
      // The start tag before the end tag is the partner, not the one after it.
      {"<B>a</|B><B>b</B>", {}, "a<B>b</B>", {}},
      // A tag broken over lines keeps its name.
      {"<|TABLE\r\nborder=1>x</TABLE>", {A::No}, "x", {kAskTable}},
      // Tables and lists: the inner tags go too when the answer is yes.
      {"<|TABLE><TR><TD>x</TD></TR></TABLE>", {A::Yes}, "x|", {kAskTable}},
      {"<|TABLE><TR><TD>x</TD></TR></TABLE>", {A::No}, "<TR><TD>x</TD></TR>", {kAskTable}},
      {"<UL><LI>a<LI>b</|UL>", {A::Yes}, "ab", {kAskList}},
      {"<|OL><LI>a</OL>", {A::No}, "<LI>a", {kAskList}},
      {"<|DL><DT>a<DD>b</DL>", {A::Yes}, "ab", {kAskList}},
      {"<|TABLE><LI>a</TABLE>", {A::Yes}, "<LI>a", {kAskTable}},
      // An inner tag without its ">" is reported once and kept.
      {"<|TABLE>a<TR b<TD>c</TD></TABLE>", {A::Yes}, "a<TR bc", {kAskTable, kNoEnd}},
      {"<TABLE><TR b<TD>a</|TABLE>", {A::Yes}, "<TR ba", {kAskTable, kNoEnd}},
      {"<TABLE><TD><TR x</|TABLE>", {A::Yes}, "<TR x", {kAskTable, kNoEnd}},
      // A tag without a name goes alone.
      {"a<|>b</B>", {}, "ab</B>", {}},
      {"<|/>x<B>", {}, "x<B>", {}},
      {"<| B>x</B>", {}, "x</B>", {}},
  };
  for (const Case& c : cases) {
    platform.messages.clear();
    platform.answers = c.answers;
    EXPECT_EQ(Run(c.text), StatusRefresh::AtNextTick) << c.text;
    EXPECT_EQ(Result(c.expected), c.expected) << c.text;
    EXPECT_EQ(MessageTexts(), c.messages) << c.text;
  }
}

TEST_F(TagDeletionTest, NestedTagsStopWithTheCaretAfterTheirBracket) {
  const Case cases[] = {
      {"<|B>a<B>b</B></B>", {}, "a<|B>b</B></B>", {kNestedNoNesting}},
      {"<B>a</B>b<|/B>", {}, "<B>a<|/B>b", {kNestedEnd}},
      {"<|TABLE><TABLE></TABLE></TABLE>",
       {},
       "<|TABLE></TABLE></TABLE>",
       {kAskTable, kNestedOther}},
      {"<|P>a<P>b", {}, "a<|P>b", {}},  // optional end: silently
      // Names are cut to 14 characters, so these two count as the same tag.
      {"<|ABCDEFGHIJKLMNX>a<ABCDEFGHIJKLMNY>", {}, "a<|ABCDEFGHIJKLMNY>", {kNestedOther}},
  };
  for (const Case& c : cases) {
    platform.messages.clear();
    platform.answers = c.answers;
    Run(c.text);
    EXPECT_EQ(Result(c.expected), c.expected) << c.text;
    EXPECT_EQ(MessageTexts(), c.messages) << c.text;
  }
}

TEST_F(TagDeletionTest, CaretOutsideATagChangesNothing) {
  const char* const cases[] = {
      "x<B>|y</B>",  // just after ">"
      "x|<B>y</B>",  // just before "<"
      "<B| x<I>y",   // no ">" before the next "<"
      "<B| x",       // no ">" at all
      "|",
  };
  for (const char* marked : cases) {
    platform.messages.clear();
    status.ShowText("kept");
    EXPECT_EQ(Run(marked), StatusRefresh::None) << marked;
    EXPECT_EQ(test::MarkedCaret(doc), marked);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNotOnTag}) << marked;
    EXPECT_EQ(status.Text(), "kept");
  }
}

TEST_F(TagDeletionTest, CaretAtTheVeryStartIsInTheTagBeginningThere) {
  Run("|<B>y</B>");
  EXPECT_EQ(doc.Text(), "y");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(TagDeletionTest, MessagesStatusAndUndo) {
  platform.answers = {MessageAnswer::Yes};
  Run("<T|ABLE><TR><TD>x</TD></TR></TABLE>\r\n</B>");
  EXPECT_EQ(status.Text(), "Hledám párový tag");
  EXPECT_EQ(status.DrawnColor(), MakeRgb(255, 0, 0));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].caption, "Výmaz tagu");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Question);
  EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
  // Undo brings back the last deletion only, as after separate deletions.
  EXPECT_TRUE(doc.IsModified());
  doc.Undo();
  EXPECT_EQ(doc.Text(), "x</TABLE>\r\n</B>");

  platform.messages.clear();
  doc.SetSelection(13, 13);
  TagDeletion(view, platform, status);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].caption, "Výmaz tagu");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(platform.messages[0].text, kNotFound);
}

// The changed span may begin or end on the LF of a line break, where a
// selection cannot rest; the flush must still produce the exact text.
TEST_F(TagDeletionTest, BufferFlushesSpansThatTouchALineBreak) {
  struct BufferCase {
    const char* text;
    std::vector<std::pair<int, int>> deletions;
    const char* expected;
  };
  const BufferCase cases[] = {
      {"<a\r\n><a\rZ<I>", {{0, 5}, {4, 7}}, "<a\rZ"},  // span starts on an LF
      {"<I>\nx<b>", {{0, 3}, {2, 5}}, "\nx"},          // span ends before an LF
  };
  for (const BufferCase& c : cases) {
    doc.ClearText();
    doc.InsertText(c.text);
    TagDeletionBuffer buffer(doc);
    for (auto [start, end] : c.deletions) buffer.Delete(start, end);
    EXPECT_EQ(buffer.Substr(0, buffer.Length()), Cp1250Characters(c.expected));
    buffer.Flush();
    EXPECT_EQ(doc.Text(), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace vix
