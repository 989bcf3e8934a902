/*
 * Checks that HTML in a document becomes plain text. A local Convert helper pushes UTF-8 lines
 * through PlainTextConverter into a UTF-32 buffer and turns the result back into UTF-8. The
 * TextExportTest fixture runs ExportToText on a DocumentWindow, using a fake platform, a status
 * line and its own temporary directory. The fake platform's files list supplies the name the file
 * dialog returns, and its answers list supplies the replies to questions. Each test sets these
 * before exporting, then checks the file bytes and the messages the platform recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "authoring/plain_text_converter.h"
#include "authoring/text_export.h"
#include "editor/document_characters.h"
#include "editor/document_window.h"
#include "fake_platform.h"
#include "furniture/status_line.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

// Lines and result in UTF-8.
std::string Convert(std::initializer_list<std::string_view> lines) {
  // The converter appends to out as each line arrives, so out must outlive every AddLine call and
  // is read only after the last line.
  std::u32string out;
  PlainTextConverter converter(out);
  for (std::string_view line : lines)
    converter.AddLine(ToDocumentCharacters(line, TextEncoding::Utf8));
  return DocumentCharactersToUtf8(out);
}

// The expected outputs show several rules. Entity names match in any case (&LT;, &Gt;) and only a
// few names are known. An unknown name, an over-long one or one without ";" passes through as
// typed, and so does a numeric reference. Tags vanish even when split across lines. Leading blank
// or tag-only lines give no output, while a <P> or a blank line inside the text gives exactly one
// empty line.
TEST(PlainTextConverterTest, Conversion) {
  struct Case {
    std::initializer_list<std::string_view> lines;
    const char* expected;
  } cases[] = {
      {{"<B>Hello</B> &amp; bye"}, "Hello & bye\r\n"},
      {{"&copy; 1997"}, "(c) 1997\r\n"},
      {{"&reg;"}, "reg.\r\n"},
      {{"&eacute;"}, "&eacute;\r\n"},
      {{"a & b"}, "a & b\r\n"},
      {{"&LT;&Gt;&quot;&nbsp;|"}, "<>\" |\r\n"},
      {{"&nbspnbspx;&amp"}, "&nbspnbspx;&amp\r\n"},  // name too long; no ";"
      {{"&gt>"}, "&gt>\r\n"},
      {{"text", "<P>", "", "<BR>", "more"}, "text\r\n\r\nmore\r\n"},
      {{"", "<HTML>", "x", "", ""}, "x\r\n\r\n"},
      {{"Hello <A", "HREF=x>world"}, "Hello world\r\n"},
      {{"<A", "HREF=x>", "", "b"}, "b\r\n"},
      {{"<B>Žluťoučký</B> &amp; ✓ &#10003;"}, "Žluťoučký & ✓ &#10003;\r\n"},
  };
  // Streaming the first input line names the failing case, because the inputs differ there.
  for (const Case& c : cases) EXPECT_EQ(Convert(c.lines), c.expected) << *c.lines.begin();
}

struct TextExportTest : ::testing::Test {
  test::FakePlatform platform;
  DocumentWindow doc{platform, ""};
  StatusLine status;
  fs::path dir;

  void SetUp() override {
    // The random seed and the test name make the directory unique per test and per run, so
    // repeated or parallel runs never share files. remove_all clears anything an aborted run left
    // behind before the directory is created again.
    dir = fs::temp_directory_path() /
          ("vix_export_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The single entry in files is what the export's file dialog returns. With files empty, the
  // dialog counts as cancelled.
  void Export(const fs::path& target) {
    platform.files = {target.string()};
    ExportToText(&doc, platform, status);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const fs::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // Counts every entry in the directory. The failure test uses it to show that no temporary file
  // survives.
  std::size_t FilesInDir() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
  }
};

// A 250-character line stays under the line limit. The <P> is dropped and the blank line inside
// the text is kept. The status line still reads "Export..." after a successful export.
TEST_F(TextExportTest, WritesThePlainTextInBlocks) {
  std::string line(250, 'x');
  const std::string text = "<P>" + line + "\r\n\r\n<B>end</B>";
  doc.InsertText(text);
  Export(dir / "out.txt");
  EXPECT_EQ(Read(dir / "out.txt"), line + "\r\n\r\nend\r\n");
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(status.Text(), "Export...");
  EXPECT_EQ(doc.Text(), text);  // the document itself stays
}

// The plain text is written in the document's encoding, a UTF-8 document's
// byte-order mark included.
TEST_F(TextExportTest, WritesTheDocumentsEncoding) {
  struct Case {
    DocumentEncoding encoding;
    const char* text;  // UTF-8, taken into the document as typed
    std::string_view expected;
  } cases[] = {
      {{TextEncoding::Cp1250},
       "<P>Žluťoučký &lt;kůň&gt; ✓",
       "\x8Elu\x9Dou\xE8k\xFD <k\xF9\xF2> &#10003;\r\n"},
      {{TextEncoding::Utf8}, "<P>kůň ✓&nbsp;日", "k\xC5\xAF\xC5\x88 \xE2\x9C\x93 \xE6\x97\xA5\r\n"},
      {{TextEncoding::Utf8, true}, "<B>č</B>", "\xEF\xBB\xBF\xC4\x8D\r\n"},
  };
  for (const Case& c : cases) {
    doc.ClearText();
    doc.SetEncoding(c.encoding);
    doc.InsertText(ToDocumentCharacters(c.text, c.encoding.text));
    Export(dir / "out.txt");
    EXPECT_EQ(Read(dir / "out.txt"), c.expected) << c.text;
    std::filesystem::remove(dir / "out.txt");
  }
  EXPECT_TRUE(platform.messages.empty());
}

// Both No and Cancel leave "old" untouched, and each export asks once, which gives the two
// messages checked below.
TEST_F(TextExportTest, ExistingFileIsKeptUnlessTheAnswerIsYes) {
  doc.InsertText("new");
  Write(dir / "out.txt", "old");
  for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Cancel}) {
    platform.answers = {answer};
    Export(dir / "out.txt");
    EXPECT_EQ(Read(dir / "out.txt"), "old");
  }
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[0].text, "Soubor existuje. Přepsat?");
  EXPECT_EQ(platform.messages[0].caption, "Export");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Question);
  EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNoCancel);

  platform.answers = {MessageAnswer::Yes};
  Export(dir / "out.txt");
  EXPECT_EQ(Read(dir / "out.txt"), "new\r\n");
}

// The first line has 300 characters and fits; the second has 3000 and makes the export fail after
// the Yes. messages[0] is the overwrite question and messages[1] is the failure.
TEST_F(TextExportTest, TooLongLineFailsAndLeavesTheOldFile) {
  doc.InsertText(std::string(300, 'a') + "\r\n" + std::string(3000, 'b'));
  Write(dir / "out.txt", "old");
  platform.answers = {MessageAnswer::Yes};
  Export(dir / "out.txt");
  EXPECT_EQ(Read(dir / "out.txt"), "old");
  EXPECT_EQ(FilesInDir(), 1u);  // no temporary file left behind
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1].text, "Při exportu vznikla chyba");
  EXPECT_EQ(platform.messages[1].icon, MessageIcon::Exclamation);

  doc.ClearText();
  doc.InsertText(std::string(2999, 'b'));  // the longest line that fits
  platform.answers = {MessageAnswer::Yes};
  Export(dir / "out.txt");
  // 2999 characters plus the line end are written, so 3000 is the first length refused.
  EXPECT_EQ(Read(dir / "out.txt"), std::string(2999, 'b') + "\r\n");
}

// The parent directory does not exist, so no overwrite question is asked. The write error comes
// first and the general export error follows.
TEST_F(TextExportTest, UnwritableTargetReportsBothErrors) {
  doc.InsertText("x");
  Export(dir / "missing" / "out.txt");
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[0].text, "Chyba při zápisu do souboru");
  EXPECT_EQ(platform.messages[0].caption, "Export");
  EXPECT_EQ(platform.messages[1].text, "Při exportu vznikla chyba");
}

TEST_F(TextExportTest, NothingWithoutDocumentOrFileName) {
  // A null document returns without asking for a file. The next call finds platform.files empty,
  // so no message is shown and nothing is written.
  ExportToText(nullptr, platform, status);
  doc.InsertText("x");
  ExportToText(&doc, platform, status);  // the file dialog is cancelled
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(FilesInDir(), 0u);
}

}  // namespace
}  // namespace vix
