/*
 * Tests ParseScript, which turns script text into Directives, each holding a name, a source line
 * and typed arguments. A bad line throws ScriptError, whose Report gives "error N: ..." with the
 * 1-based line number. Quoted texts are converted to cp1250, except for paths, which stay UTF-8,
 * and write's bytes, which follow their own rules. The tests cover escapes, comments and line
 * counting, every directive form accepted, dialog setting syntax, MakeDialogAnswer, and the exact
 * error wording.
 */
#include "frontends/batch/batch_script.h"

#include <gtest/gtest.h>

#include "frontends/batch/dialog_answer.h"

namespace vix {
namespace {

// The parsed directives are thrown away; only whether parsing throws, and what it reports,
// matters.
std::string ErrorOf(std::string_view script) {
  try {
    ParseScript(script);
  } catch (const ScriptError& e) {
    return e.Report();
  }
  return "no error";
}

TEST(BatchScript, TextEscapesAndCodePage) {
  // The \xe8 escape and the typed č give the same byte in the expected result. A character outside
  // the escapes is stored in cp1250 form.
  auto d = ParseScript(R"(type "a\"b\\c\r\n\t\b\x41\xe8č€")");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].name, "type");
  EXPECT_EQ(d[0].Text(0), std::string("a\"b\\c\r\n\t\bA\xE8\xE8\x80"));
  // A path keeps its UTF-8 bytes rather than being converted to cp1250.
  EXPECT_EQ(ParseScript(R"(open "žlutý.htm")")[0].Path(0), "žlutý.htm");
}

// `write` puts bytes in a file: escapes as bytes, characters as UTF-8,
// also those without a cp1250 form, which every other text refuses.
TEST(BatchScript, WriteTakesItsTextAsBytes) {
  auto d = ParseScript(R"(write "a.htm" "\x00č日\r\n")");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].Path(0), "a.htm");
  // The length of 8 comes from 1 byte for the NUL, 2 for č, 3 for 日 and 2 for \r\n. The explicit
  // length keeps the leading NUL in the string.
  EXPECT_EQ(d[0].Bytes(1), std::string("\0č日\r\n", 8));
  EXPECT_EQ(ErrorOf("write \"a.htm\""),
            "error 1: wrong arguments, expected write \"PATH\" \"TEXT\"");
}

TEST(BatchScript, CommentsBlanksAndLineNumbers) {
  auto d = ParseScript(
      "# a comment\r\n\r\n   \n  # indented comment\nnew\r\n\tselect  0\t3  \nprint text");
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].line, 5);
  EXPECT_EQ(d[1].line, 6);
  EXPECT_EQ(d[1].Number(0), 0);
  EXPECT_EQ(d[1].Number(1), 3);
  EXPECT_EQ(d[2].line, 7);
  EXPECT_TRUE(d[2].Is(0, "text"));
}

TEST(BatchScript, AcceptsEveryDirectiveShape) {
  const char* lines[] = {"new",
                         "open \"a.htm\"",
                         "focus 2",
                         "focus none",
                         "close",
                         "close 3",
                         "type \"\"",
                         "keypad \"0123\"",
                         "key Left",
                         "key PgDn shift ctrl",
                         "key Home ctrl",
                         "click 10 -4 shift",
                         "drag 1 2 -3 4",
                         "rclick 5 6",
                         "command 601",
                         "shortcut Ctrl+B",
                         "shortcut Alt+,",
                         "shortcut Ctrl+Alt+X",
                         "shortcut F12",
                         "shortcut 1",
                         "shortcut Ctrl+Enter",
                         "toolbar 601 right",
                         "tick",
                         "tick 10",
                         "clock 1997-03-15 12:30:59",
                         "resize 640 480",
                         "clipboard \"x\"",
                         "quit",
                         "print text",
                         "print lastcommand",
                         "print enabled 601",
                         "print file \"a.txt\"",
                         "answer yes",
                         "dialog About ok",
                         "dialog imgdial 101=\"a b\" 102= cancel",
                         "dialog 32528 ok",
                         "dialog options show 101=1 show buttons ok",
                         "fail launch",
                         "fail exitwindows",
                         "file \"x\"",
                         "file cancel",
                         "color #C0c0c0",
                         "color cancel",
                         "popup 601",
                         "popup cancel"};
  // The report is compared with "no error", so a failure shows the exact message for that line.
  for (const char* line : lines) EXPECT_EQ(ErrorOf(line), "no error") << line;
}

TEST(BatchScript, DialogSettings) {
  auto d = ParseScript(
      "dialog LINKDIAL 101=\"a \\\"b\\\"\" 102=12 103= 104=#FF8000 105=- 106=@click ok")[0];
  // The count is 8: the dialog name at index 0, six settings and the closing ok. So settings start
  // at index 1.
  ASSERT_EQ(d.Count(), 8u);
  const DialogSetting& text = d.arguments[1].setting;
  EXPECT_EQ(text.id, 101);
  EXPECT_EQ(text.kind, SettingKind::Text);
  EXPECT_EQ(text.text, "a \"b\"");
  EXPECT_EQ(d.arguments[2].setting.kind, SettingKind::Number);
  EXPECT_EQ(d.arguments[2].setting.number, 12);
  EXPECT_EQ(d.arguments[3].setting.kind, SettingKind::Empty);
  EXPECT_EQ(d.arguments[4].setting.kind, SettingKind::Color);
  // Hex digits may be in either case: FF8000 gives 255, 128, 0.
  EXPECT_EQ(d.arguments[4].setting.color, MakeRgb(255, 128, 0));
  EXPECT_EQ(d.arguments[5].setting.kind, SettingKind::RightClick);
  EXPECT_EQ(d.arguments[6].setting.kind, SettingKind::Click);
  EXPECT_TRUE(d.Is(7, "ok"));
  // The answer keeps only the settings and the ok flag. show and buttons count as settings, in
  // script order, between the number.
  const DialogAnswer answer = MakeDialogAnswer(ParseScript("dialog goto show 101=2 buttons ok")[0]);
  ASSERT_EQ(answer.settings.size(), 3u);
  EXPECT_EQ(answer.settings[0].kind, SettingKind::Show);
  EXPECT_EQ(answer.settings[1].kind, SettingKind::Number);
  EXPECT_EQ(answer.settings[2].kind, SettingKind::Buttons);
  EXPECT_TRUE(answer.ok);
}

TEST(BatchScript, ErrorsNameTheLine) {
  struct Case {
    const char* script;
    const char* report;
  } cases[] = {
      {"new\n# c\nfrobnicate 1", "error 3: unknown directive frobnicate"},
      {"type \"abc", "error 1: text without its closing '\"'"},
      {"type \"a\\q\"", "error 1: unknown escape \\q"},
      {"type \"\\x4\"", "error 1: \\x needs two hexadecimal digits"},
      {"type \"\xC3\"", "error 1: malformed UTF-8 in text"},
      {"type \"a\"b", "error 1: a blank must follow a text's closing '\"'"},
      {"select 1", "error 1: wrong arguments, expected select N N"},
      {"select -1 2", "error 1: wrong arguments, expected select N N"},
      {"command 99999999999999999999", "error 1: number out of range: 99999999999999999999"},
      {"key Left ctrl shift", "error 1: wrong arguments, expected key KEY [shift] [ctrl]"},
      {"shortcut Ctrl+", "error 1: wrong arguments, expected shortcut KEYS"},
      {"shortcut F99999999999999999999", "error 1: wrong arguments, expected shortcut KEYS"},
      {"clock 2026-02-30 10:00:00", "error 1: wrong arguments, expected clock DATE TIME"},
      {"dialog nosuch ok",
       "error 1: wrong arguments, expected dialog DIALOG ID=VALUE... ok|cancel"},
      {"dialog goto 101=abc ok",
       "error 1: bad value in 101=abc (expected \"text\", a number, #rrggbb, - or @click)"},
      {"dialog goto 0=1 ok", "error 1: bad control id in 0=1"},
      {"dialog goto show",
       "error 1: wrong arguments, expected dialog DIALOG ID=VALUE... ok|cancel"},
      {"fail help", "error 1: wrong arguments, expected fail launch|browser|associate|exitwindows"},
      {"open \"\"", "error 1: wrong arguments, expected open \"PATH\""},
      {"file \"a\\x00b\"", "error 1: wrong arguments, expected file \"PATH\"|cancel"},
      {"\"new\"", "error 1: a line must start with a directive"},
      {"print nothing",
       "error 1: wrong arguments, expected print "
       "text|selection|caption|modified|style|encoding|status|"
       "position|recent|menu|slots|bar|lastcommand|undo|clipboard or print enabled|checked N or "
       "print file \"PATH\""},
  };
  // The cases show several rules. Line numbers include comment lines. Select rejects a negative
  // number. An impossible date such as February 30 is refused. A dialog answer must end in ok or
  // cancel. A NUL byte is refused in a file path, although write accepts one.
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.script), c.report) << c.script;
}

TEST(BatchScript, ManyModifiersNeitherOverflowNorFail) {
  std::string keys;
  // 30000 prefixes make a 150000-character argument, and it must still parse as one shortcut.
  for (int i = 0; i < 30000; ++i) keys += "Ctrl+";
  EXPECT_EQ(ErrorOf("shortcut " + keys + "B"), "no error");
}

}  // namespace
}  // namespace vix
