/*
 * Tests the user tag file and its use. ParseUserTags reads bracketed entries into UserTag records,
 * expanding ^ macros against a fixed clock. ExpandTagMacros handles those macros alone.
 * UserTagTemplate gives the default file, and the read and write helpers work against an in-memory
 * file system. UserTagTable builds the popup menu from the entries, and Insert then puts the
 * chosen entry into a DocumentWindow around its selection. Build must come before Insert: the last
 * test shows Insert changing nothing without it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "authoring/user_tags.h"
#include "caret_marker.h"
#include "editor/codepage.h"
#include "fake_platform.h"
#include "platform/command_ids.h"
#include "tests/fuzz/memory_file_system.h"

namespace vix {

// Lets gtest print UserTag values in failure messages. It sits in namespace vix so
// argument-dependent lookup finds it next to UserTag.
void PrintTo(const UserTag& tag, std::ostream* out) {
  *out << "[" << tag.menu_name << "] tag \"" << tag.tag_name << "\" parameters \"" << tag.parameters
       << "\" text \"" << tag.text << "\"";
}

namespace {

// A fixed clock makes date and time expansions repeatable. Minute 5 shows the zero padding in
// "9:05", while the hour and the date stay unpadded.
constexpr ClockTime kClock{.year = 1997, .month = 3, .day = 5, .hour = 9, .minute = 5};

// One whole file as bytes, plus every entry it must produce, in order.
struct ParseCase {
  const char* what;
  std::string file;
  std::vector<UserTag> tags;
};

// Each case is a whole file and every entry it must give.
TEST(UserTagFile, EntriesAsTheFileGivesThem) {
  // Longer than the 255-character cut, so it shows the rest of a long line being dropped.
  const std::string long_line(300, 'x');
  const ParseCase cases[] = {
      {"the four parts, comments and blank lines around",
       "; comment\r\n\r\n[Odkaz] ; menu\r\n  a ; tag\r\n HREF=\"x\" ; comment\r\n"
       "text ; not a comment\r\n; after\r\n",
       {{"Odkaz", "A", "HREF=\"x\"", "text ; not a comment"}}},
      {"a comment-only tag line: no parameter line, the next line is the text",
       "[C]\r\n   ; empty\r\n^COPY\r\n",
       {{"C", "", "", "Copyright (c) 1997"}}},
      {"a tag line not beginning with a letter is no tag",
       "[C]\r\n1ABC\r\nthe text\r\nnot read\r\n",
       {{"C", "", "", "the text"}}},
      {"tag names are upper-cased ASCII and cut to 11",
       "[F]\r\n  font ; comment\r\n\r\n\r\n[L]\r\nabcdefghijklmnop\r\n",
       {{"F", "FONT", "", ""}, {"L", "ABCDEFGHIJK", "", ""}}},
      {"a header with ';' is no entry and its lines are skipped",
       "[a;b]\r\nB\r\nx\r\ny\r\n[ok]\r\nI\r\n",
       {{"ok", "I", "", ""}}},
      {"a part beginning with '[' starts the next entry",
       "[one]\r\nB\r\n[two]\r\n\r\n[three]\r\n;\r\nx\r\n",
       {{"one", "B", "", ""}, {"two", "", "", ""}, {"three", "", "", "x"}}},
      {"a header on the last line is no entry", "[a]\r\nB\r\n[last]\r\n", {{"a", "B", "", ""}}},
      {"a header needs only one line after it", "[a]\r\n\r\n", {{"a", "", "", ""}}},
      {"the name ends at the first ']' or the line's end",
       "[a]b] rest\r\n\r\n[open\r\n\r\n",
       {{"a", "", "", ""}, {"open", "", "", ""}}},
      {"LF and lone CR end lines too; NUL bytes are dropped",
       std::string("[a]\nB\rp\0q\r\nt\0\n", 14),
       {{"a", "B", "pq", "t"}}},
      {"parameters and text are cut to 99, the text after its macros",
       "[a]\r\nB\r\n" + std::string(120, 'p') + "\r\n" + std::string(90, 't') + "^VIX\r\n",
       {{"a", "B", std::string(99, 'p'), std::string(90, 't') + "Vix HTML "}}},
      {"a long line is cut to 255 characters, its rest dropped",
       "[" + long_line + "]\r\n\r\n[" + std::string(254, 'y') + "[b]\r\n\r\n",
       {{std::string(254, 'x'), "", "", ""}, {std::string(254, 'y'), "", "", ""}}},
  };
  // what is streamed so a failure names its case.
  for (const ParseCase& c : cases) EXPECT_EQ(ParseUserTags(c.file, kClock), c.tags) << c.what;
}

TEST(UserTagFile, AtMostAHundredEntries) {
  std::string file;
  // 120 entries go in, and only the first 100 are kept. The last one kept is "100", which shows
  // that file order is preserved and the surplus at the end is dropped.
  for (int i = 1; i <= 120; ++i) file += "[" + std::to_string(i) + "]\r\nB\r\n";
  const std::vector<UserTag> tags = ParseUserTags(file, kClock);
  ASSERT_EQ(tags.size(), kMaxUserTags);
  EXPECT_EQ(tags.back().menu_name, "100");
}

TEST(UserTagFile, MacrosExpandOnceFromTheLeft) {
  const ClockTime afternoon{.year = 2026, .month = 12, .day = 13, .hour = 14, .minute = 30};
  const struct {
    std::string_view line;
    ClockTime clock;
    std::string expanded;
  } cases[] = {
      {"^DATUM ^CAS", kClock, "5.3.1997 9:05"},
      {"^DATUM ^CAS", afternoon, "13.12.2026 14:30"},
      {"^VIX, ^COPY", kClock, "Vix HTML Editor vs 6.1, Copyright (c) 1997"},
      {"^datum ^X ^^CAS^", kClock, "^datum ^X ^9:05^"},
      {"^CASA^COPYRIGHT", kClock, "9:05ACopyright (c) 1997RIGHT"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandTagMacros(c.line, c.clock), c.expanded) << c.line;
}

// The template is cp1250 with CR LF throughout and gives the three example
// entries.
TEST(UserTagFile, TemplateGivesItsThreeExamples) {
  const std::string bytes = UserTagTemplate();
  // Every LF must have a CR just before it, so a bare LF anywhere fails, naming its offset.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    ASSERT_TRUE(bytes[i] != '\n' || (i > 0 && bytes[i - 1] == '\r')) << i;
  EXPECT_TRUE(bytes.ends_with(*Utf8ToCp1250("autor se je rád dozví")));
  // The parser returns cp1250 bytes, so the Czech literals are converted before comparing. The
  // third text shows the template's macros expanded with kClock.
  const std::vector<UserTag> expected = {
      {*Utf8ToCp1250("Vix (nová verze)"), "A", "HREF=\"" + std::string(kNewVersionAddress) + "\"",
       *Utf8ToCp1250("Nová verze Vix")},
      {"Copyright", "", "", "Copyright (c) 1997"},
      {*Utf8ToCp1250("Poslední aktualizace"), "CENTER", "",
       *Utf8ToCp1250("Poslední aktualizace: 5.3.1997; 9:05")},
  };
  EXPECT_EQ(ParseUserTags(bytes, kClock), expected);
}

// A file another editor wrote in UTF-8 reads as the same cp1250 texts.
TEST(UserTagFile, ReadsCp1250AndUtf8Files) {
  fuzz::MemoryFileSystem disk;
  // A cp1250 file comes back unchanged. A UTF-8 file has its byte-order mark removed and is
  // converted to cp1250. A character with no cp1250 form becomes the numeric reference &#9786;. A
  // missing file gives nullopt rather than an empty text.
  disk.files["/cp"] = "[\xE8\x61]\r\n";
  disk.files["/utf8"] = "\xEF\xBB\xBF[\xC4\x8D\x61 \xE2\x98\xBA]\r\n";
  EXPECT_EQ(ReadUserTagFile(disk, "/cp"), "[\xE8\x61]\r\n");
  EXPECT_EQ(ReadUserTagFile(disk, "/utf8"), "[\xE8\x61 &#9786;]\r\n");
  EXPECT_EQ(ReadUserTagFile(disk, "/missing"), std::nullopt);
  // Writing the template and reading the bytes back must give exactly UserTagTemplate().
  ASSERT_TRUE(WriteUserTagTemplate(disk, "/t"));
  EXPECT_EQ(disk.files["/t"], UserTagTemplate());
}

class UserTagInsertion : public ::testing::Test {
 protected:
  void SetUp() override {
    // The four entries are a tag with parameters and text, a bare tag, text only, and an empty
    // entry. Commands run from cmd::kFirstUserTag through kFirstUserTag + 3 in this order.
    menu_ = table_.Build({{"both", "TAG", "a=1", "text"},
                          {"tag", "B", "", ""},
                          {"text", "", "", "t"},
                          {"empty", "", "", ""}});
  }
  // Runs entry `command` on "x" + selection + "y" and marks the caret.
  std::string Insert(CommandId command, std::string_view selection) {
    test::FakePlatform platform;
    DocumentWindow doc(platform, "");
    doc.InsertText("x" + std::string(selection) + "y");
    // The selection covers only the characters between x and y, for example [1, 4) for "sel". An
    // empty selection leaves a plain caret at 1.
    doc.SetSelection(1, static_cast<std::uint16_t>(1 + selection.size()));
    table_.Insert(&doc, command);
    return test::MarkedCaret(doc);
  }

  UserTagTable table_;
  PopupMenu menu_;
};

TEST_F(UserTagInsertion, TheMenuOffersEachEntry) {
  EXPECT_EQ(menu_.name, "usertags");
  ASSERT_EQ(menu_.items.size(), 4u);
  EXPECT_EQ(menu_.items[0].text, "both");
  EXPECT_EQ(menu_.items[3].command, cmd::kFirstUserTag + 3);
  // A short menu opens lower, below the left toolbar's buttons.
  EXPECT_EQ(menu_.placement.dy, 171);
  // Eight default entries give a menu placed at dy 71 instead of 171.
  EXPECT_EQ(UserTagTable().Build(std::vector<UserTag>(8)).placement.dy, 71);
}

TEST_F(UserTagInsertion, TagParametersAndText) {
  const CommandId first = cmd::kFirstUserTag;
  const struct {
    CommandId command;
    const char* empty;
    const char* selected;
  } cases[] = {
      {first, "x<TAG a=1>text|</TAG>y", "x<TAG a=1>text|sel</TAG>y"},
      {first + 1, "x<B>|</B>y", "x<B>|sel</B>y"},
      {first + 2, "xt|y", "xt|sely"},
      {first + 3, "x|y", "selection left: xsely"},
      {first + 4, "x|y", "selection left: xsely"},  // beyond the table
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Insert(c.command, ""), c.empty) << c.command;
    EXPECT_EQ(Insert(c.command, "sel"), c.selected) << c.command;
  }
}

TEST(UserTagTableTest, NothingBeforeTheFirstMenuOrWhenTheDocumentIsFull) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  UserTagTable table;
  // Before Build the table has no entries, so the command changes nothing.
  table.Insert(&doc, cmd::kFirstUserTag);
  EXPECT_EQ(doc.Text(), "");
  table.Build({{"both", "TAG", "a=1", "text"}});
  // Room is left for 18 more characters, but "<TAG a=1>text</TAG>" needs 9 + 4 + 6 = 19. The whole
  // insertion is refused with a single beep, and the length is unchanged.
  doc.InsertText(std::string(kMaxTextLength - 18, 'x'));
  doc.SetSelection(0, 0);
  table.Insert(&doc, cmd::kFirstUserTag);  // 19 characters
  EXPECT_EQ(doc.GetTextLength(), kMaxTextLength - 18);
  EXPECT_EQ(platform.beeps, 1);
}

}  // namespace
}  // namespace vix
