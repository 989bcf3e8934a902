/*
 * Tests DocumentFiles, which loads a file into a DocumentWindow, writes it back in the document's
 * line-end style, keeps backups and asks before replacing or discarding work. The fake platform
 * records every message box and hands out queued answers and file names, so a test sets
 * platform.answers or platform.files first and then reads platform.messages. Reading turns a UNIX
 * file's LF into CR LF, expands tabs only in DOS files and cuts a piece at a NUL, and a load past
 * the text limit keeps the beginning and shows one incomplete-load message. Writing a UNIX
 * document turns CR LF back into LF and ends the file with one.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "dialogs/app_settings.h"
#include "editor/document_files.h"
#include "fake_platform.h"
#include "furniture/status_line.h"
#include "temp_dir.h"

namespace vix {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Only the tail is compared, through MessagesContaining, because the full incomplete-load message
// also names the file.
const std::string kIncomplete = "se nepodařilo otevřít celý.";
// Unlike kIncomplete, this text is compared whole.
const std::string kWriteError =
    "Soubor se nepodařilo uložit celý. Uzavřete nepotřebné soubory nebo se pokuste soubor zkrátit.";

// DocumentFiles is built from status and settings, which are declared above it so that they are
// constructed first.
struct DocumentFilesTest : ::testing::Test {
  test::FakePlatform platform;
  test::TempDir dir;
  StatusLine status;
  AppSettings settings;
  DocumentFiles files{status, settings};

  // A document window loaded from a file holding `bytes`.
  std::unique_ptr<DocumentWindow> Load(std::string_view bytes, const char* name = "a.htm") {
    auto doc = std::make_unique<DocumentWindow>(platform, dir.Write(name, bytes));
    files.ReadFile(*doc);
    return doc;
  }
  // The document gets a path but is never read from it; the text is inserted and the style set
  // directly, so the file need not exist.
  std::unique_ptr<DocumentWindow> Named(std::string_view text, LineEndStyle style,
                                        const char* name = "out.htm") {
    auto doc = std::make_unique<DocumentWindow>(platform, dir.Path(name));
    doc->InsertText(text);
    doc->SetStyle(style);
    return doc;
  }
  // Counts messages, not occurrences: a message holding the part twice still adds one.
  int MessagesContaining(const std::string& part) const {
    int n = 0;
    for (const auto& m : platform.messages) n += m.text.find(part) != std::string::npos;
    return n;
  }
};

// modified is true where the loader changed the text itself (tab expansion); incomplete expects
// exactly one incomplete-load message.
struct ReadCase {
  std::string file;
  std::string text;
  LineEndStyle style;
  bool modified;
  bool incomplete;
};

TEST_F(DocumentFilesTest, ReadsBothStylesAsTheyAreDetected) {
  const ReadCase cases[] = {
      {"", "", LineEndStyle::Dos, false, false},
      {"a\r\nb", "a\r\nb", LineEndStyle::Dos, false, false},
      {"a\nb\n", "a\r\nb", LineEndStyle::Unix, false, false},        // trailing line end dropped
      {"ab\n", "ab\r\n", LineEndStyle::Unix, false, false},          // too short to drop it
      {"a\nb\0\rc\n"s, "a\r\nbc", LineEndStyle::Unix, false, true},  // CR and NUL dropped
      {std::string(1000, 'x') + "\ny", std::string(1000, 'x') + "\ny", LineEndStyle::Dos, false,
       false},  // no line end among the first 1,000 bytes
      {"a\tb\r\n", "a        b\r\n", LineEndStyle::Dos, true, false},  // tabs expanded
      {"a\tb\n", "a\tb\r\n", LineEndStyle::Unix, false, false},        // but not in UNIX files
      // A tab before a bare LF expands like any other; the LF stays as it is.
      {"a\r\nb\t\nc", "a\r\nb        \nc", LineEndStyle::Dos, true, false},
      {"ab\0cd\r\nef"s, "ab", LineEndStyle::Dos, false, true},  // a NUL cuts its piece
  };
  for (const ReadCase& c : cases) {
    // The fixture is shared by every case, so earlier messages are dropped to keep the count per
    // case.
    platform.messages.clear();
    auto doc = Load(c.file);
    SCOPED_TRACE(testing::PrintToString(c.file));
    EXPECT_EQ(doc->Text(), c.text);
    EXPECT_EQ(doc->Style(), c.style);
    EXPECT_EQ(doc->IsModified(), c.modified);
    EXPECT_FALSE(doc->IsUntitled());
    EXPECT_EQ(MessagesContaining(kIncomplete), c.incomplete ? 1 : 0);
  }
}

TEST_F(DocumentFilesTest, TabExpansionLeavesTheCaretAfterTheLastTab) {
  auto doc = Load("\tx\ty");
  EXPECT_EQ(doc->Text(), "        x        y");
  // Eight spaces, x and eight more spaces make 17, so the caret sits just before y.
  EXPECT_EQ(doc->SelStart(), 17);
  EXPECT_EQ(doc->SelEnd(), 17);
}

TEST_F(DocumentFilesTest, AFileOverTheLimitLoadsItsBeginningAndSaysSo) {
  auto dos = Load(std::string(70000, 'x'));
  // 70,000 bytes with no line end keep 62 × 1,024 = 63,488 characters.
  EXPECT_EQ(dos->GetTextLength(), 62 * 1024);
  std::string unix_file;
  for (int i = 0; i < 35000; ++i) unix_file += "x\n";
  // 70,000 bytes: 42 blocks of 1,000 give 63,000 characters, and a 43rd would reach 64,500, past
  // the 63,488 kept from the DOS file.
  auto unix_doc = Load(unix_file, "b.htm");
  EXPECT_EQ(unix_doc->GetTextLength(), 42 * 1500);  // 1,000 input bytes give 1,500 characters
  EXPECT_EQ(MessagesContaining(kIncomplete), 2);
  EXPECT_EQ(platform.messages[0].caption, kOpenCaption);
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
}

// The view hears of a load once, however many pieces and tabs it took.
TEST_F(DocumentFilesTest, ALoadIsOneChangeOfTheText) {
  // Adds up lines_moved of every TextReplaced, so 1 means one notice that moved lines and no other
  // notice that moved any.
  struct Counter : DocumentObserver {
    int texts = 0, selections = 0;
    void TextReplaced(const TextChange& c) override { texts += c.lines_moved; }
    void SelectionChanged(std::uint16_t, std::uint16_t) override { ++selections; }
  } counter;
  std::string file;
  while (file.size() < 60000) file += "\t<P>radek</P>\r\n";
  DocumentWindow doc(platform, dir.Write("big.htm", file));
  doc.SetObserver(&counter);
  files.ReadFile(doc);
  EXPECT_EQ(counter.texts, 1);
  EXPECT_EQ(counter.selections, 1);  // the caret after the last expanded tab
}

TEST_F(DocumentFilesTest, TabExpansionStopsAtTheLimit) {
  auto doc = Load(std::string(63990, 'x') + "\t\t");
  // The first tab becomes 8 spaces (63,998); expanding the second would pass the limit, so it
  // stays one tab character, giving 63,999.
  EXPECT_EQ(doc->GetTextLength(), 63990 + 8 + 1);
  EXPECT_EQ(doc->Text().back(), '\t');
}

// A name that does not exist yet loads silently as an empty document that keeps its name.
TEST_F(DocumentFilesTest, AMissingFileIsAnEmptyDocumentThatSavingCreates) {
  DocumentWindow doc(platform, dir.Path("new.htm"));
  files.ReadFile(doc);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_FALSE(doc.IsUntitled());
  doc.InsertText("hi");
  EXPECT_TRUE(files.Save(doc));
  EXPECT_EQ(dir.Read("new.htm"), "hi");
}

// A directory cannot be read, so the document drops its name and shows the untitled caption.
TEST_F(DocumentFilesTest, AFileThatCannotBeReadLeavesAnUntitledDocument) {
  fs::create_directory(dir.Path("sub"));
  DocumentWindow doc(platform, dir.Path("sub"));
  files.ReadFile(doc);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].caption, kOpenCaption);
  EXPECT_EQ(platform.messages[0].text, "Soubor " + dir.Path("sub") + " se nepodařilo otevřít.");
  EXPECT_TRUE(doc.IsUntitled());
  EXPECT_EQ(doc.Caption(), kUntitledCaption);
}

struct WriteCase {
  std::string text;
  LineEndStyle style;
  std::string file;
};

// UNIX output ends with one LF even for empty text ("" gives "\n"); DOS output is the text as it
// stands, so "" stays empty.
TEST_F(DocumentFilesTest, WritesEachStyle) {
  const WriteCase cases[] = {
      {"ab\r\n", LineEndStyle::Dos, "ab\r\n"}, {"ab\r\n", LineEndStyle::Unix, "ab\n"},
      {"ab", LineEndStyle::Unix, "ab\n"},      {"a\r\n\r\nb", LineEndStyle::Unix, "a\n\nb\n"},
      {"", LineEndStyle::Unix, "\n"},          {"", LineEndStyle::Dos, ""},
  };
  for (const WriteCase& c : cases) {
    auto doc = Named(c.text, c.style);
    SCOPED_TRACE(testing::PrintToString(c.text));
    // A successful write clears the modified flag, checked below.
    EXPECT_TRUE(files.WriteFile(*doc));
    EXPECT_EQ(dir.Read("out.htm"), c.file);
    EXPECT_FALSE(doc->IsModified());
  }
}

TEST_F(DocumentFilesTest, LargeFilesRoundTripByteForByte) {
  // Line breaks fall on every offset of the 1,024-byte pieces.
  std::string dos, unix_file;
  for (int i = 0; dos.size() < 60000; ++i) {
    const std::string line(static_cast<std::size_t>(i % 37), static_cast<char>('a' + i % 26));
    dos += line + "\r\n";
    unix_file += line + "\n";
  }
  dos.resize(dos.size() - 2);  // a DOS file holds no line end after its last line
  // The UNIX file keeps its final LF: reading drops it and writing adds it back.
  for (const std::string& bytes : {dos, unix_file}) {
    auto doc = Load(bytes);
    doc->SetModified();
    ASSERT_TRUE(files.Save(*doc));
    EXPECT_EQ(dir.Read("a.htm"), bytes);
  }
}

// x.htm gets x.bak, x.html keeps its longer extension and adds .bak, y.htm has backups off, and
// z.BAK is a backup itself.
TEST_F(DocumentFilesTest, BackupKeepsTheOldContentUnlessOffOrABackupItself) {
  const struct {
    const char* name;
    bool option;
    const char* backup;  // nullptr: none expected
  } cases[] = {
      {"x.htm", true, "x.bak"},
      {"x.html", true, "x.html.bak"},
      {"y.htm", false, nullptr},
      {"z.BAK", true, nullptr},
  };
  for (const auto& c : cases) {
    settings.backup_files = c.option;
    auto doc = Load("old", c.name);
    // Selecting all three characters makes the insertion replace "old".
    doc->SetSelection(0, 3);
    doc->InsertText("new");
    ASSERT_TRUE(files.Save(*doc));
    EXPECT_EQ(dir.Read(c.name), "new");
    if (c.backup) {
      EXPECT_EQ(dir.Read(c.backup), "old") << c.name;
    }
  }
  EXPECT_EQ(dir.EntryCount(), 6);  // four files and two backups
}

// Extensions of three letters or fewer (HTM, c) are replaced, four (HTML) are kept, and a dot in a
// directory name is not taken as an extension.
TEST(BackupNameTest, ReplacesOnlyAShortExtensionOfTheFileName) {
  EXPECT_EQ(BackupName("/web/INDEX.HTM"), "/web/INDEX.bak");
  EXPECT_EQ(BackupName("/web/INDEX.HTML"), "/web/INDEX.HTML.bak");
  EXPECT_EQ(BackupName("/web.d/index"), "/web.d/index.bak");
  EXPECT_EQ(BackupName("/web/a.c"), "/web/a.bak");
}

TEST_F(DocumentFilesTest, SaveAsAsksBeforeReplacingAFile) {
  dir.Write("taken.htm", "old");
  auto doc = std::make_unique<DocumentWindow>(platform, "");
  doc->InsertText("new");
  // Answers are used in order: no file at the first dialog, then the taken name refused with No,
  // then the same name accepted with Yes.
  platform.files = {std::nullopt, dir.Path("taken.htm"), dir.Path("taken.htm")};
  platform.answers = {MessageAnswer::No, MessageAnswer::Yes};
  EXPECT_FALSE(files.Save(*doc));  // dialog cancelled
  EXPECT_FALSE(files.Save(*doc));  // replacing refused
  EXPECT_EQ(dir.Read("taken.htm"), "old");
  EXPECT_TRUE(doc->FileName().empty());
  EXPECT_TRUE(files.Save(*doc));
  EXPECT_EQ(dir.Read("taken.htm"), "new");
  // Replacing the existing file also backs up its old content.
  EXPECT_EQ(dir.Read("taken.bak"), "old");
  EXPECT_EQ(doc->FileName(), dir.Path("taken.htm"));
  EXPECT_FALSE(doc->IsUntitled());
  // The first message is the question asked before replacing.
  EXPECT_EQ(platform.messages[0].text, "Soubor existuje. Zaměnit?");
  EXPECT_EQ(platform.messages[0].caption, "Ukládání");
}

TEST_F(DocumentFilesTest, SaveAsInAStyleWritesThatStyleOrKeepsTheOldOne) {
  auto doc = Named("a\r\nb", LineEndStyle::Dos);
  // Only one name is queued, so the second SaveAsStyle gets none and counts as cancelled.
  platform.files = {dir.Path("u.htm")};
  EXPECT_TRUE(files.SaveAsStyle(*doc, LineEndStyle::Unix));
  EXPECT_EQ(dir.Read("u.htm"), "a\nb\n");
  EXPECT_EQ(doc->Style(), LineEndStyle::Unix);
  EXPECT_FALSE(files.SaveAsStyle(*doc, LineEndStyle::Dos));  // cancelled
  EXPECT_EQ(doc->Style(), LineEndStyle::Unix);
  // After the cancelled save the document still has the style of its last successful save.
  ToggleLineEndStyle(*doc);
  EXPECT_EQ(doc->Style(), LineEndStyle::Dos);
}

TEST_F(DocumentFilesTest, AFailedWriteKeepsTheFileAndTheDocumentModified) {
  settings.backup_files = false;
  auto doc = Load("old content");
  doc->SetSelection(0, 0);
  doc->InsertText(std::string(10000, 'x'));
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limit = old;
  // 10,011 bytes must be written, so a 4,096-byte file size limit makes the write fail.
  limit.rlim_cur = 4096;
  // Ignoring SIGXFSZ keeps the process alive, so writing past the limit returns an error instead
  // of ending the test.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limit);
  const bool saved = files.Save(*doc);
  // Limit and handler are restored at once so that dir.Read and later tests are not held to 4,096
  // bytes.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(dir.Read("a.htm"), "old content");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, kWriteError);
  EXPECT_EQ(platform.messages[0].caption, kWriteErrorCaption);
}

TEST_F(DocumentFilesTest, ConfirmCloseAsksOnlyForAChangedDocument) {
  auto doc = Load("x");
  // An unchanged document closes without a question.
  EXPECT_TRUE(files.ConfirmClose(*doc));
  EXPECT_TRUE(platform.messages.empty());
  doc->InsertText("y");
  // Cancel keeps the document open; No lets it close without saving.
  platform.answers = {MessageAnswer::Cancel, MessageAnswer::No};
  EXPECT_FALSE(files.ConfirmClose(*doc));
  EXPECT_TRUE(files.ConfirmClose(*doc));
  EXPECT_EQ(platform.messages[0].text, "Soubor \"" + dir.Path("a.htm") + "\" byl změněn.  Uložit?");
  EXPECT_EQ(platform.messages[0].caption, "Soubor změněn");
  EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNoCancel);
}

// Yes starts Save As, which finds no queued name and fails, so ConfirmClose returns false and the
// document stays open.
TEST_F(DocumentFilesTest, YesForAnUntitledDocumentThenCancellingTheNameKeepsItOpen) {
  DocumentWindow doc(platform, "");
  doc.InsertText("x");
  platform.answers = {MessageAnswer::Yes};
  EXPECT_FALSE(files.ConfirmClose(doc));
  EXPECT_EQ(platform.messages[0].text, "Nepojmenovaný soubor byl změněn. Uložit?");
}

// Paths are compared after resolving dot segments and symbolic links; a differently cased name is
// a different file here.
TEST(DocumentPathTest, AnotherSpellingOfAPathIsTheSameFile) {
  test::TempDir dir;
  dir.Write("a.htm", "");
  fs::create_symlink(dir.Path("a.htm"), dir.Path("link.htm"));
  EXPECT_TRUE(SameDocumentFile(dir.Path("a.htm"), dir.Path("./x/../a.htm")));
  EXPECT_TRUE(SameDocumentFile(dir.Path("a.htm"), dir.Path("link.htm")));
  EXPECT_FALSE(SameDocumentFile(dir.Path("a.htm"), dir.Path("A.htm")));
  EXPECT_EQ(AbsoluteDocumentPath(dir.Path("x/../a.htm")), dir.Path("a.htm"));
}

}  // namespace
}  // namespace vix
