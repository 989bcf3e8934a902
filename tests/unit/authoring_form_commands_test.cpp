/*
 * Checks the form commands as dispatched through a CommandHub on a FakeHubHost. FormRun puts text
 * and a selection into the host's document, and Answer scripts the next dialog by filling control
 * ids with texts and confirming it. Dispatching 652 is expected to write a text INPUT tag from up
 * to five fields, and dispatching 658 a SELECT list from the selected lines. kRepeatCommand
 * re-runs the hub's last command.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "authoring/command_hub.h"
#include "caret_marker.h"
#include "fake_hub_host.h"

namespace vix {
namespace {

using Fields = std::vector<std::pair<ControlId, std::string>>;

// The text input typed into "x" + "abc" + "y" with "abc" selected: the tag
// goes before the selection, which stays, and the caret after the tag.
struct InputCase {
  // Ids left out stay empty; the cases show an empty field writes no attribute, and field 105 adds
  // onFocus on a line of its own, indented by three spaces.
  Fields fields;
  const char* tag;
};

// All cases fill 101, since NAME is always written.
const InputCase kInputCases[] = {
    {{{101, "jmeno"}, {102, "30"}}, "<INPUT TYPE=\"text\" NAME=\"jmeno\" SIZE=30>"},
    {{{101, "a"}}, "<INPUT TYPE=\"text\" NAME=\"a\">"},
    {{{101, "a"}, {103, "1000"}}, "<INPUT TYPE=\"text\" NAME=\"a\" MAXLENGTH=1000>"},
    {{{101, "a"}, {104, "Praha"}}, "<INPUT TYPE=\"text\" NAME=\"a\" VALUE=\"Praha\">"},
    {{{101, "a"}, {105, "Type your name"}},
     "<INPUT TYPE=\"text\" NAME=\"a\"\r\n   onFocus=\"self.status='Type your name';return true\">"},
    {{{101, "n"}, {102, "200"}, {103, "8"}, {104, "v"}, {105, "h"}},
     "<INPUT TYPE=\"text\" NAME=\"n\" SIZE=200 MAXLENGTH=8 VALUE=\"v\"\r\n"
     "   onFocus=\"self.status='h';return true\">"},
};

struct FormRun {
  test::FakeHubHost host;
  CommandHub hub{host};

  // start and end are offsets into text, as given to SetSelection.
  FormRun(std::string_view text, std::uint16_t start, std::uint16_t end) {
    host.doc.InsertText(text);
    host.doc.SetSelection(start, end);
  }
  void Answer(Fields fields) {
    // The fields are captured by copy, so the answer stays valid after Answer returns; returning
    // true confirms the dialog.
    host.platform_.dialog_answer = [fields](const DialogTemplate&, DialogValues& v) {
      for (const auto& [id, text] : fields) v.SetText(id, text);
      return true;
    };
  }
};

TEST(FormCommandsTest, TextInputFromTheDialog) {
  for (const InputCase& c : kInputCases) {
    FormRun run("xabcy", 1, 4);
    run.Answer(c.fields);
    run.hub.Dispatch(652);
    EXPECT_EQ(test::MarkedCaret(run.host.doc), "x" + std::string(c.tag) + "|abcy") << c.tag;
  }
}

// Each run starts from a cleared record, so a repeat offers an empty form.
TEST(FormCommandsTest, RepeatOpensAClearedDialog) {
  FormRun run("", 0, 0);
  run.Answer({{101, "a"}, {105, "h"}});
  run.hub.Dispatch(652);
  std::vector<std::string> offered;
  // This answer records what the repeated dialog offers and returns false, so the repeat inserts
  // nothing.
  run.host.platform_.dialog_answer = [&offered](const DialogTemplate&, DialogValues& v) {
    for (ControlId id : {101, 102, 103, 104, 105}) offered.push_back(v.Text(id));
    return false;
  };
  run.hub.Dispatch(kRepeatCommand);
  // Five empty strings: 101 and 105 were filled on the first run, yet the repeat offers none of
  // it.
  EXPECT_EQ(offered, std::vector<std::string>(5));
  EXPECT_EQ(run.hub.LastCommand(), 652);
}

// Lines as the selection list's options; '|' marks the caret.
struct SelectCase {
  const char* name;
  const char* text;
  std::uint16_t start, end;
  const char* after;
};

// Each case puts one OPTION per non-blank line; a selection ending mid-line closes SELECT right
// after the cut text, and CRLF plus the caret follow.
const SelectCase kSelectCases[] = {
    {"no selection", "xy", 1, 1, "x<SELECT NAME=\"menu_\">\r\n <OPTION> |\r\n</SELECT>y"},
    // "Plzeň" in cp1250: n with caron is byte 0xF2.
    {"whole lines, a blank one without a prefix", "Plze\xF2\r\n\r\nBrno\r\n", 0, 15,
     "<SELECT NAME=\"menu_\">\r\n <OPTION>Plze\xF2\r\n\r\n <OPTION>Brno\r\n</SELECT>\r\n|"},
    {"to the middle of a line", "a\r\nbc", 0, 4,
     "<SELECT NAME=\"menu_\">\r\n <OPTION>a\r\n <OPTION>b</SELECT>\r\n|c"},
};

TEST(FormCommandsTest, SelectionListFromTheLines) {
  for (const SelectCase& c : kSelectCases) {
    FormRun run(c.text, c.start, c.end);
    run.hub.Dispatch(658);
    EXPECT_EQ(test::MarkedCaret(run.host.doc), c.after) << c.name;
  }
}

TEST(FormCommandsTest, SelectionListCopiesTheLinesAndKeepsTheLimit) {
  // Offsets 0 to 6 cover both lines, and those same six characters land on the clipboard.
  FormRun run("a\r\nb\r\n", 0, 6);
  run.hub.Dispatch(658);
  EXPECT_EQ(run.host.platform_.clipboard, "a\r\nb\r\n");

  // Room for ten more characters only.
  const std::string full(kMaxTextLength - 16, 'x');
  const auto start = static_cast<std::uint16_t>(full.size());
  FormRun refused(full + "a\r\nb\r\n", start, start + 6);
  refused.hub.Dispatch(658);
  EXPECT_EQ(refused.host.platform_.beeps, 1);
  // The length is unchanged at kMaxTextLength - 10 and the clipboard stays empty, so a list that
  // does not fit touches neither.
  EXPECT_EQ(refused.host.doc.GetTextLength(), kMaxTextLength - 10);
  EXPECT_FALSE(refused.host.platform_.has_clipboard);
}

TEST(FormCommandsTest, TextInputBeyondTheLimitIsRefusedWhole) {
  // Ten characters of room cannot take "<INPUT TYPE="text" NAME="a">", so the tag is refused whole
  // with one beep.
  FormRun run(std::string(kMaxTextLength - 10, 'x'), 0, 0);
  run.Answer({{101, "a"}});
  run.hub.Dispatch(652);
  EXPECT_EQ(run.host.platform_.beeps, 1);
  EXPECT_EQ(run.host.doc.GetTextLength(), kMaxTextLength - 10);
}

}  // namespace
}  // namespace vix
