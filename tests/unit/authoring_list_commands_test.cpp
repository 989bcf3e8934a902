#include <gtest/gtest.h>

#include <string>

#include "authoring/command_hub.h"
#include "caret_marker.h"
#include "fake_hub_host.h"

namespace vix {
namespace {

// One run of a list command. `before` marks the selection with two '|'
// (one for a bare caret); `after` marks the caret. The dialog, when the
// command has one, chooses the radio button `choice` and types `start`.
struct Case {
  const char* name;
  CommandId id;
  const char* before;
  const char* after;
  ControlId choice = 101;
  const char* start = "";
};

const std::string kLongLine(1500, 'a');

const Case kCases[] = {
    {"empty definition list", 511, "x|y", "x<DL>\r\n |\r\n</DL>y"},
    {"empty bullet list, square", 512, "x|y", "x<UL type=square>\r\n |\r\n</UL>y", 103},
    {"empty numbered list, I from 4", 513, "x|y", "x<OL type=I start=4>\r\n |\r\n</OL>y", 104, "4"},
    {"whole lines, square", 512, "|Coffee\r\nTea\r\n|",
     "<UL type=square>\r\n <LI>Coffee\r\n <LI>Tea\r\n</UL>\r\n|", 103},
    {"hollow circle", 512, "|a\r\n|", "<UL type=circle>\r\n <LI>a\r\n</UL>\r\n|", 102},
    {"standard bullet", 512, "|a\r\n|", "<UL>\r\n <LI>a\r\n</UL>\r\n|", 101},
    {"blank lines are paragraphs", 512, "|a\r\n\r\n \t\r\nb|",
     "<UL>\r\n <LI>a\r\n<P>\r\n<P> \t\r\n <LI>b</UL>\r\n|"},
    {"numbered blank line", 513, "|a\r\n\r\nb\r\n|",
     "<OL>\r\n <LI>a\r\n<P>\r\n <LI>b\r\n</OL>\r\n|"},
    {"a,b,c from 1", 513, "|a\r\n|", "<OL type=a>\r\n <LI>a\r\n</OL>\r\n|", 103, "1"},
    {"1,2,3 from 3", 513, "|a\r\n|", "<OL start=3>\r\n <LI>a\r\n</OL>\r\n|", 101, "3"},
    {"A,B,C", 513, "|a\r\n|", "<OL type=A>\r\n <LI>a\r\n</OL>\r\n|", 102},
    {"i,ii,iii from 999", 513, "|a\r\n|", "<OL type=i start=999>\r\n <LI>a\r\n</OL>\r\n|", 105,
     "999"},
    // The opening text ends a line, so the rest of the first line is the
    // first item and every later line gets its prefix at its start.
    {"selection from the middle of a line", 512, "ab|cd\r\nef\r\ngh|",
     "ab<UL>\r\n <LI>cd\r\n <LI>ef\r\n <LI>gh</UL>\r\n|"},
    {"selection to the middle of a line", 512, "|a\r\nbc|d",
     "<UL>\r\n <LI>a\r\n <LI>bc</UL>\r\n|d"},
    {"selection to the end of the text", 512, "x\r\n|a\r\nb|",
     "x\r\n<UL>\r\n <LI>a\r\n <LI>b</UL>\r\n|"},
    {"definition list", 511, "|Term\r\n  text\r\n  more\r\nTerm2\r\n  x\r\n|",
     "<DL>\r\n <DT>Term\r\n  <DD>  text\r\n  more\r\n <DT>Term2\r\n  <DD>  x\r\n</DL>\r\n|"},
    {"definitions without a term", 511, "|  a\r\n    b\r\n  c\r\n|",
     "<DL>\r\n <DD>  a\r\n"
     "     "
     "    b\r\n <DD>  c\r\n</DL>\r\n|"},
    {"a tab indents by eight", 511, "|        a\r\n\tb\r\n\t c\r\n|",
     "<DL>\r\n <DD>        a\r\n <DD>\tb\r\n     \t c\r\n</DL>\r\n|"},
    {"blank line in a definition list", 511, "|T\r\n d\r\n\r\n e\r\n|",
     "<DL>\r\n <DT>T\r\n  <DD> d\r\n<P>\r\n  <DD> e\r\n</DL>\r\n|"},
    {"blank line ends a continuation", 511, "|  a\r\n    b\r\n\r\n    c\r\n|",
     "<DL>\r\n <DD>  a\r\n"
     "     "
     "    b\r\n<P>\r\n <DD>    c\r\n</DL>\r\n|"},
};

struct Marked {
  std::string text;
  std::uint16_t start = 0, end = 0;
};

// The text with its selection marks taken out.
Marked SplitSelection(std::string marked) {
  const std::size_t start = marked.find(test::kCaretMark);
  marked.erase(start, 1);
  std::size_t end = marked.find(test::kCaretMark);
  if (end == std::string::npos)
    end = start;
  else
    marked.erase(end, 1);
  return {marked, static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(end)};
}

struct ListRun {
  test::FakeHubHost host;
  CommandHub hub{host};

  ListRun(std::string_view marked, ControlId choice = 101, std::string start = "") {
    const Marked before = SplitSelection(std::string(marked));
    host.doc.InsertText(before.text);
    host.doc.SetSelection(before.start, before.end);
    host.platform_.dialog_answer = [choice, start](const DialogTemplate& d, DialogValues& v) {
      SelectRadio(d, v, choice);
      if (d.FindControl(106)) v.SetText(106, start);
      return true;
    };
  }
};

TEST(ListCommandsTest, InsertListsAndPlaceTheCaret) {
  for (const Case& c : kCases) {
    ListRun run(c.before, c.choice, c.start);
    run.hub.Dispatch(c.id);
    EXPECT_EQ(test::MarkedCaret(run.host.doc), c.after) << c.name;
  }
}

// A line far longer than any line buffer keeps its whole text and the
// prefixes after it stay at the starts of their lines.
TEST(ListCommandsTest, LongLinesKeepTheirPlace) {
  ListRun run("|" + kLongLine + "\r\nb\r\n|");
  run.hub.Dispatch(512);
  EXPECT_EQ(test::MarkedCaret(run.host.doc),
            "<UL>\r\n <LI>" + kLongLine + "\r\n <LI>b\r\n</UL>\r\n|");
}

TEST(ListCommandsTest, SelectedLinesGoToTheClipboardAsTheyWere) {
  ListRun run("x|Coffee\r\nTea\r\n|y");
  run.hub.Dispatch(511);
  EXPECT_EQ(run.host.platform_.clipboard, "Coffee\r\nTea\r\n");
}

// The clipboard says what went wrong; the list is built all the same.
TEST(ListCommandsTest, AClipboardFailureStillBuildsTheList) {
  ListRun run("|a\r\n|");
  run.host.platform_.clipboard_fails = true;
  run.hub.Dispatch(512);
  EXPECT_EQ(run.host.platform_.messages.size(), 1u);
  EXPECT_EQ(test::MarkedCaret(run.host.doc), "<UL>\r\n <LI>a\r\n</UL>\r\n|");
}

TEST(ListCommandsTest, CancelLeavesTextAndSelectionButIsTheLastCommand) {
  for (CommandId id : {512, 513}) {
    ListRun run("x|a\r\n|y");
    run.host.platform_.dialog_answer = nullptr;
    run.hub.Dispatch(id);
    EXPECT_EQ(run.host.doc.Text(), "xa\r\ny");
    EXPECT_EQ(run.host.doc.SelStart(), 1);
    EXPECT_EQ(run.host.doc.SelEnd(), 4);
    EXPECT_EQ(run.hub.LastCommand(), id);
    EXPECT_FALSE(run.host.platform_.has_clipboard);
  }
}

TEST(ListCommandsTest, RepeatAsksAgainAndBuildsAnotherList) {
  ListRun run("|a\r\n|");
  run.hub.Dispatch(512);
  run.hub.Dispatch(kRepeatCommand);
  EXPECT_EQ(test::MarkedCaret(run.host.doc), "<UL>\r\n <LI>a\r\n</UL>\r\n<UL>\r\n |\r\n</UL>");
}

TEST(ListCommandsTest, NothingWithoutADocument) {
  ListRun run("|a\r\n|");
  bool asked = false;
  run.host.platform_.dialog_answer = [&asked](const DialogTemplate&, DialogValues&) {
    return asked = true;
  };
  run.host.has_focus = false;
  for (CommandId id : {511, 512, 513}) run.hub.Dispatch(id);
  EXPECT_FALSE(asked);
  EXPECT_EQ(run.host.doc.Text(), "a\r\n");
}

// Counts the edits a document reports.
struct EditCounter : DocumentObserver {
  int edits = 0;
  void TextReplaced(const TextChange&) override { ++edits; }
  void SelectionChanged(std::uint16_t, std::uint16_t) override {}
};

TEST(ListCommandsTest, AListIsOneEdit) {
  std::string lines;
  for (int i = 0; i < 50; ++i) lines += "line\r\n";
  ListRun run("|" + lines + "|");
  EditCounter counter;
  run.host.doc.SetObserver(&counter);
  run.hub.Dispatch(511);
  EXPECT_EQ(counter.edits, 1);
}

// A list that does not fit is refused whole: one beep, the text, the
// selection and the clipboard as they were.
TEST(ListCommandsTest, AListBeyondTheLimitIsRefusedWhole) {
  const std::string filler(kMaxTextLength - 20, 'x');
  for (CommandId id : {511, 512, 513}) {
    // "<UL>\r\n" + 3 x " <LI>" + "</UL>\r\n" = 28 more characters.
    ListRun run(filler + "|a\r\nb\r\nc\r\n|");
    run.hub.Dispatch(id);
    EXPECT_EQ(run.host.platform_.beeps, 1) << id;
    EXPECT_EQ(run.host.doc.GetTextLength(), kMaxTextLength - 11) << id;
    EXPECT_EQ(run.host.doc.SelEnd(), kMaxTextLength - 11) << id;
    EXPECT_FALSE(run.host.platform_.has_clipboard) << id;
  }
}

TEST(ListCommandsTest, AnEmptyListBeyondTheLimitIsRefused) {
  ListRun run(std::string(kMaxTextLength - 5, 'x') + "|");
  run.hub.Dispatch(511);
  EXPECT_EQ(run.host.platform_.beeps, 1);
  EXPECT_EQ(run.host.doc.GetTextLength(), kMaxTextLength - 5);
}

}  // namespace
}  // namespace vix
