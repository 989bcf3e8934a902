#include "app/tag_deletion.h"
#include "app/tag_deletion_buffer.h"

#include <gtest/gtest.h>

#include "editor/document_window.h"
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
  DocumentWindow doc{platform, ""};
  StatusLine status;

  StatusRefresh Run(std::string_view text, std::uint16_t caret) {
    doc.ClearText();
    doc.InsertText(text);
    doc.SetSelection(caret, caret);
    return TagDeletion(doc, platform, status);
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : platform.messages) texts.push_back(m.text);
    return texts;
  }
};

struct Case {
  const char* text;
  std::uint16_t caret;
  std::vector<MessageAnswer> answers;
  const char* expected;
  std::vector<std::string> messages;
  int caret_after = -1;  // -1: not checked
};

TEST_F(TagDeletionTest, DeletesTheTagAndItsPartner) {
  using A = MessageAnswer;
  const Case cases[] = {
      {"<B>bold</B>", 2, {}, "bold", {}, 4},
      {"<B>bold</B>", 9, {}, "bold", {}},
      {"<b>bold</B >", 1, {}, "bold", {}},  // names compared without regard to case
      {"a<BR>b", 3, {}, "ab", {}},
      {"<!-- note -->x", 2, {}, "x", {}},
      {"<P>text", 1, {}, "text", {}},
      {"</B>x", 2, {}, "x", {kNotFound}},
      {"<B>x</B", 1, {}, "x</B", {kNoEnd}},
      {"<I>x", 1, {}, "x", {kNotFound}},
      // HTML's elements without an end tag, and with an optional one.
      {"<LINK REL=x>a", 1, {}, "a", {}},
      {"<TBODY>x", 1, {}, "x", {}},
      // The start tag before the end tag is the partner, not the one after it.
      {"<B>a</B><B>b</B>", 6, {}, "a<B>b</B>", {}},
      // A tag broken over lines keeps its name.
      {"<TABLE\r\nborder=1>x</TABLE>", 1, {A::No}, "x", {kAskTable}},
      // Tables and lists: the inner tags go too when the answer is yes.
      {"<TABLE><TR><TD>x</TD></TR></TABLE>", 1, {A::Yes}, "x", {kAskTable}, 1},
      {"<TABLE><TR><TD>x</TD></TR></TABLE>", 1, {A::No}, "<TR><TD>x</TD></TR>", {kAskTable}},
      {"<UL><LI>a<LI>b</UL>", 16, {A::Yes}, "ab", {kAskList}},
      {"<OL><LI>a</OL>", 1, {A::No}, "<LI>a", {kAskList}},
      {"<DL><DT>a<DD>b</DL>", 1, {A::Yes}, "ab", {kAskList}},
      {"<TABLE><LI>a</TABLE>", 1, {A::Yes}, "<LI>a", {kAskTable}},
      // An inner tag without its ">" is reported once and kept.
      {"<TABLE>a<TR b<TD>c</TD></TABLE>", 1, {A::Yes}, "a<TR bc", {kAskTable, kNoEnd}},
      {"<TABLE><TR b<TD>a</TABLE>", 19, {A::Yes}, "<TR ba", {kAskTable, kNoEnd}},
      {"<TABLE><TD><TR x</TABLE>", 18, {A::Yes}, "<TR x", {kAskTable, kNoEnd}},
      // A tag without a name goes alone.
      {"a<>b</B>", 2, {}, "ab</B>", {}},
      {"</>x<B>", 1, {}, "x<B>", {}},
      {"< B>x</B>", 1, {}, "x</B>", {}},
  };
  for (const Case& c : cases) {
    platform.messages.clear();
    platform.answers = c.answers;
    EXPECT_EQ(Run(c.text, c.caret), StatusRefresh::AtNextTick) << c.text;
    EXPECT_EQ(doc.Text(), c.expected) << c.text;
    EXPECT_EQ(MessageTexts(), c.messages) << c.text;
    if (c.caret_after >= 0) {
      EXPECT_EQ(doc.SelStart(), c.caret_after) << c.text;
    }
  }
}

TEST_F(TagDeletionTest, NestedTagsStopWithTheCaretAfterTheirBracket) {
  const Case cases[] = {
      {"<B>a<B>b</B></B>", 1, {}, "a<B>b</B></B>", {kNestedNoNesting}, 2},
      {"<B>a</B>b</B>", 10, {}, "<B>a</B>b", {kNestedEnd}, 5},
      {"<TABLE><TABLE></TABLE></TABLE>", 1, {}, "<TABLE></TABLE></TABLE>",
       {kAskTable, kNestedOther}, 1},
      {"<P>a<P>b", 1, {}, "a<P>b", {}, 2},  // optional end: silently
      // Names are cut to 14 characters, so these two count as the same tag.
      {"<ABCDEFGHIJKLMNX>a<ABCDEFGHIJKLMNY>", 1, {}, "a<ABCDEFGHIJKLMNY>", {kNestedOther}, 2},
  };
  for (const Case& c : cases) {
    platform.messages.clear();
    platform.answers = c.answers;
    Run(c.text, c.caret);
    EXPECT_EQ(doc.Text(), c.expected) << c.text;
    EXPECT_EQ(MessageTexts(), c.messages) << c.text;
    EXPECT_EQ(doc.SelStart(), c.caret_after) << c.text;
  }
}

TEST_F(TagDeletionTest, CaretOutsideATagChangesNothing) {
  const std::pair<const char*, std::uint16_t> cases[] = {
      {"x<B>y</B>", 4},  // just after ">"
      {"x<B>y</B>", 1},  // just before "<"
      {"<B x<I>y", 2},   // no ">" before the next "<"
      {"<B x", 2},       // no ">" at all
      {"", 0},
  };
  for (auto [text, caret] : cases) {
    platform.messages.clear();
    status.ShowText("kept");
    EXPECT_EQ(Run(text, caret), StatusRefresh::None) << text;
    EXPECT_EQ(doc.Text(), text);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kNotOnTag}) << text;
    EXPECT_EQ(status.Text(), "kept");
  }
}

TEST_F(TagDeletionTest, CaretAtTheVeryStartIsInTheTagBeginningThere) {
  Run("<B>y</B>", 0);
  EXPECT_EQ(doc.Text(), "y");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(TagDeletionTest, MessagesStatusAndUndo) {
  platform.answers = {MessageAnswer::Yes};
  Run("<TABLE><TR><TD>x</TD></TR></TABLE>\r\n</B>", 2);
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
  TagDeletion(doc, platform, status);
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
      {"<I>\nx<b>", {{0, 3}, {2, 5}}, "\nx"},              // span ends before an LF
  };
  for (const BufferCase& c : cases) {
    doc.ClearText();
    doc.InsertText(c.text);
    TagDeletionBuffer buffer(doc);
    for (auto [start, end] : c.deletions) buffer.Delete(start, end);
    EXPECT_EQ(buffer.Substr(0, buffer.Length()), c.expected);
    buffer.Flush();
    EXPECT_EQ(doc.Text(), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace vix
