/*
 * Tests CommandHub against FakeHubHost, which records the host calls and scripts dialog answers.
 * The hub turns command ids into HTML inserted into the host's document. It remembers the last
 * repeatable command for kRepeatCommand, and it switches the document commands once, on the first
 * dispatch. Unknown ids go to the host's default processing, and recent-file ids go to
 * OpenRecentFile.
 */
#include <gtest/gtest.h>

#include "authoring/command_hub.h"
#include "caret_marker.h"
#include "dialogs/align_dialog.h"
#include "fake_hub_host.h"

namespace vix {
namespace {

struct CommandHubTest : ::testing::Test {
  test::FakeHubHost host;
  CommandHub hub{host};
  DocumentWindow& doc = host.doc;

  // Clears the document first, so each case starts from exactly this text with s..e selected.
  void SetText(std::string_view text, std::uint16_t s, std::uint16_t e) {
    doc.ClearText();
    doc.InsertText(text);
    doc.SetSelection(s, e);
  }
  void Type(std::string_view text) { doc.InsertText(text); }
  // Answers the next dialog with OK after choosing a radio button, or Cancel.
  void AnswerAlign(ControlId choice) {
    // Returning false is how a cancelled dialog reaches the hub. Radio 101 must already be checked
    // before any choice is made.
    host.platform_.dialog_answer = [choice](const DialogTemplate& d, DialogValues& v) {
      EXPECT_EQ(d.name, "Align");
      EXPECT_TRUE(v.Checked(101));  // the standard choice is preset
      if (choice == kIdCancel) return false;
      SelectRadio(d, v, choice);
      return true;
    };
  }
};

TEST_F(CommandHubTest, RepeatDoesNothingBeforeTheFirstCommandThenRepeatsIt) {
  hub.Dispatch(kRepeatCommand);
  EXPECT_EQ(doc.Text(), "");
  EXPECT_TRUE(host.calls.empty());

  hub.Dispatch(505);
  hub.Dispatch(kRepeatCommand);
  // Command 505 inserts "<BR>", so the repeat adds a second one.
  EXPECT_EQ(doc.Text(), "<BR><BR>");
  EXPECT_EQ(hub.LastCommand(), 505);
}

TEST_F(CommandHubTest, FirstCommandSwitchesTheDocumentCommandsOnce) {
  hub.Dispatch(601);
  hub.Dispatch(602);
  // The second dispatch makes no further host call.
  EXPECT_EQ(host.calls, std::vector<std::string>{"SetDocumentCommands 1"});

  test::FakeHubHost empty_host;
  empty_host.document_count = 0;
  empty_host.has_focus = false;
  CommandHub other(empty_host);
  other.Dispatch(601);
  EXPECT_EQ(empty_host.calls, std::vector<std::string>{"SetDocumentCommands 0"});
  // Zero document count sends 0 to SetDocumentCommands.
  EXPECT_EQ(other.LastCommand(), 601);  // remembered even without a document
}

TEST_F(CommandHubTest, UnknownCommandGoesToDefaultAndLeavesTheLastCommand) {
  hub.Dispatch(601);
  hub.Dispatch(4242);
  EXPECT_EQ(host.calls.back(), "DefaultProcessing 4242");
  EXPECT_EQ(hub.LastCommand(), 601);
}

// Ids from 201 up name recent entries, so 203 opens entry 3 and LastCommand stays 0.
TEST_F(CommandHubTest, RecentFilesOpenWithoutBecomingTheLastCommand) {
  hub.Dispatch(203);
  EXPECT_EQ(host.calls, std::vector<std::string>{"OpenRecentFile 3"});
  EXPECT_EQ(hub.LastCommand(), 0);
}

TEST_F(CommandHubTest, HeaderKeysOpenAndCloseTheRememberedLevel) {
  hub.Dispatch(612);  // Alt+2
  Type("Nadpis");
  hub.Dispatch(610);  // Alt+0
  hub.Dispatch(610);
  // Closing leaves the remembered level at 2, so a second Alt+0 closes H2 again.
  EXPECT_EQ(doc.Text(), "<H2>Nadpis</H2></H2>");
  EXPECT_EQ(hub.OpenHeaderLevel(), 2);
}

TEST_F(CommandHubTest, HeaderKeyWithSelectionWrapsAndRepeatDecidesAnew) {
  hub.Dispatch(610);  // nothing opened yet: nothing to close
  EXPECT_EQ(doc.Text(), "");
  SetText("abc", 0, 3);
  hub.Dispatch(613);  // Alt+3
  // With a selection the header wraps it and leaves no level open.
  EXPECT_EQ(test::MarkedCaret(doc), "<H3>|abc</H3>");
  EXPECT_EQ(hub.OpenHeaderLevel(), 0);
  EXPECT_EQ(hub.LastCommand(), 613);

  SetText("", 0, 0);
  hub.Dispatch(kRepeatCommand);
  // The repeat chooses between wrapping and opening afresh. With nothing selected it opens <H3>
  // and remembers level 3.
  EXPECT_EQ(doc.Text(), "<H3>");
  EXPECT_EQ(hub.OpenHeaderLevel(), 3);
}

TEST_F(CommandHubTest, CommentAroundTheSelectionOrEmpty) {
  SetText("ab", 1, 1);
  hub.Dispatch(524);
  // With an empty selection the caret lands between the spaces. With a selection, as below, it
  // lands after the comment.
  EXPECT_EQ(test::MarkedCaret(doc), "a<!-- | -->b");

  SetText("axb", 1, 2);
  hub.Dispatch(524);
  EXPECT_EQ(test::MarkedCaret(doc), "a<!-- x -->|b");
}

TEST_F(CommandHubTest, AlignedParagraphAndBlockTakeTheChosenAlignment) {
  SetText("abc", 0, 3);
  AnswerAlign(102);
  hub.Dispatch(666);
  // Radio 102 gives center, 101 left and 103 right. Command 666 is the aligned paragraph and 520
  // the block.
  EXPECT_EQ(test::MarkedCaret(doc), "<P align=center>|abc</P>");

  SetText("", 0, 0);
  AnswerAlign(101);
  hub.Dispatch(520);
  EXPECT_EQ(test::MarkedCaret(doc), "<DIV align=left>|</DIV>");

  SetText("", 0, 0);
  AnswerAlign(103);
  hub.Dispatch(666);
  // With nothing selected, 666 inserts only the opening tag, while 520 above inserts both tags.
  EXPECT_EQ(doc.Text(), "<P align=right>");
}

TEST_F(CommandHubTest, CancelledAlignmentInsertsNothingButCanBeRepeated) {
  SetText("abc", 0, 3);
  int runs = 0;
  host.platform_.dialog_answer = [&runs](const DialogTemplate&, DialogValues&) {
    ++runs;
    return false;
  };
  hub.Dispatch(666);
  hub.Dispatch(kRepeatCommand);
  EXPECT_EQ(doc.Text(), "abc");
  EXPECT_EQ(runs, 2);
  // A cancelled 666 still becomes the last command, so the repeat shows the dialog again.
  EXPECT_EQ(hub.LastCommand(), 666);
}

// The main window registers its own commands: they count as the last
// command, unless they are only passed on through the hub.
TEST_F(CommandHubTest, RegisteredCommandsCountAsLastUnlessPassedOn) {
  std::vector<CommandId> performed;
  const auto record = [&performed](CommandHub&, CommandId id) { performed.push_back(id); };
  // Ranges are inclusive: the second covers 24335 to 24340, as Handles(24340) and not
  // Handles(24341) show.
  const HubCommand commands[] = {{24333, 24334, record},
                                 {24335, 24340, record, HubMemory::kPassedOn}};
  hub.Register(commands);
  hub.Dispatch(24334);
  EXPECT_EQ(hub.LastCommand(), 24334);
  hub.Dispatch(24336);
  // 24336 runs, but as a passed-on command it leaves 24334 for the repeat.
  EXPECT_EQ(hub.LastCommand(), 24334);
  hub.Dispatch(kRepeatCommand);
  EXPECT_EQ(performed, (std::vector<CommandId>{24334, 24336, 24334}));
  EXPECT_TRUE(hub.Handles(24340));
  EXPECT_FALSE(hub.Handles(24341));
}

TEST_F(CommandHubTest, WithoutActiveDocumentNothingHappensOnScreen) {
  host.has_focus = false;
  int dialogs = 0;
  host.platform_.dialog_answer = [&dialogs](const DialogTemplate&, DialogValues&) {
    ++dialogs;
    return true;
  };
  for (CommandId id : {601, 611, 524, 666, 721}) hub.Dispatch(id);
  EXPECT_EQ(doc.Text(), "");
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(host.platform_.messages.empty());
  // Only the first dispatch's switch of document commands reaches the host.
  EXPECT_EQ(host.calls, std::vector<std::string>{"SetDocumentCommands 1"});
}

// A command that does not fit the document as a whole changes nothing, so a
// lone opening tag or comment start can never be left behind.
TEST_F(CommandHubTest, CommandsThatDoNotFitAreRefusedWhole) {
  struct Case {
    CommandId id;
    // For 601 with room 6, the text is kMaxTextLength - 6 characters long, with its last three,
    // "abc", selected.
    std::size_t room;  // free characters: enough for the first part only
  } cases[] = {{601, 6}, {506, 6}, {524, 8}, {803, 20}, {523, 20}};
  for (const Case& c : cases) {
    const std::string text = std::string(kMaxTextLength - c.room - 3, 'a') + "abc";
    const auto s = static_cast<std::uint16_t>(text.size() - 3);
    SetText(text, s, static_cast<std::uint16_t>(text.size()));
    const int beeps = host.platform_.beeps;
    hub.Dispatch(c.id);
    EXPECT_EQ(doc.Text(), text) << c.id;
    EXPECT_EQ(doc.SelStart(), s) << c.id;
    EXPECT_EQ(doc.SelEnd(), text.size()) << c.id;
    // Refusing costs exactly one beep and keeps both the text and the selection.
    EXPECT_EQ(host.platform_.beeps, beeps + 1) << c.id;
  }
}

}  // namespace
}  // namespace vix
