/*
 * Tests the Qt platform layer and the helpers around it: message boxes, the clipboard, the file
 * dialog, launching programs, help, desktop associations and polling for keys during long work.
 * Tests that need widgets share a QtPlatform from the fixture, with the application object made in
 * SetUp. Modal dialogs block the call that opens them, so each is worked by a zero-delay timer
 * queued beforehand, which fires inside the dialog's event loop. Launch planning and association
 * writing are tested as plain functions on a temporary directory.
 */
#include "frontends/qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "dialogs/current_directory_keeper.h"
#include "editor/codepage.h"
#include "frontends/qt/desktop_association.h"
#include "frontends/qt/file_dialog.h"
#include "frontends/qt/installed_desktop_entry.h"
#include "frontends/qt/program_launch.h"
#include "platform/current_directory.h"
#include "tests/qt/qt_app.h"
#include "tests/unit/temp_dir.h"
#include "tools/launcher_table.h"

namespace vix {
namespace {

class QtPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { test::EnsureQtApp(); }
  QtPlatform platform;
};

// ShowMessage blocks in the box's modal loop; the timer queued before it inspects the active modal
// widget and ends the box by clicking "Ne", which must come back as MessageAnswer::No.
TEST_F(QtPlatformTest, MessageBoxesHaveCzechButtonsShowTagsAsTextAndReportTheButton) {
  QStringList texts;
  bool plain = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // The expected text shows the CR LF given to ShowMessage arriving as LF, and the tag kept as
    // literal text because the box is in plain-text format.
    plain = box->textFormat() == Qt::PlainText && box->text() == "Chybí </TABLE>\nUložit?";
    for (QAbstractButton* b : box->buttons()) texts << b->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == "Ne") return b->click();
  });
  EXPECT_EQ(platform.ShowMessage(MessageIcon::Question, MessageButtons::YesNoCancel, "Vix",
                                 "Chybí </TABLE>\r\nUložit?"),
            MessageAnswer::No);
  EXPECT_TRUE(plain);
  // Sorted so the check does not depend on the order in which the box lays out its buttons.
  texts.sort();
  EXPECT_EQ(texts, QStringList({"Ano", "Ne", "Storno"}));
}

TEST_F(QtPlatformTest, ClipboardHoldsUnicodeWithDesktopLineBreaks) {
  const std::string czech = "Žluťoučký kůň ✓\r\núpěl";
  // The program's text uses CR LF; the desktop clipboard receives LF, and reading it back restores
  // CR LF, so the round trip returns the same bytes.
  ASSERT_TRUE(platform.SetClipboardText(czech));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Žluťoučký kůň ✓\núpěl"));
  EXPECT_EQ(platform.GetClipboardText(), czech);

  // From other programs: any line break becomes CR LF.
  QGuiApplication::clipboard()->setText(QString::fromUtf8("č € ∑\nx\r\ny\rz"));
  EXPECT_TRUE(platform.ClipboardHasText());
  // Lone LF, CR LF and lone CR each become CR LF: "\nx\r\ny\rz" reads back as "\r\nx\r\ny\r\nz".
  EXPECT_EQ(platform.GetClipboardText(), "č € ∑\r\nx\r\ny\r\nz");
}

// Sends a press and then a release straight to the target, whatever has the focus; text carries
// the character the key types.
void PressKey(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// Types `name` into the file dialog on top and presses Enter there.
void TypeIntoFileDialog(const QString& name) {
  // Queued before ChooseFile opens the dialog; name is captured by value because this function has
  // returned by the time the timer fires.
  QTimer::singleShot(0, [=] {
    auto* dialog = dynamic_cast<FileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>("100");
    edit->setFocus();
    // Selecting everything first makes the typed name replace whatever the field opened with.
    edit->selectAll();
    // Key code 0 with the character as text, so the field inserts it as typed input.
    for (QChar c : name) PressKey(edit, 0, c);
    PressKey(edit, Qt::Key_Return);
  });
}

TEST_F(QtPlatformTest, SaveDialogAddsThePatternsExtensionAndTheNextOneStartsThere) {
  // Restores the process's current directory when the test ends, since choosing a file changes it.
  CurrentDirectoryKeeper keeper;  // the dialog moves it
  test::TempDir dir;
  TypeIntoFileDialog("index");
  // The pattern gives both the directory and the extension: typing "index" over "*.htm" yields
  // index.htm in dir.
  EXPECT_EQ(platform.ChooseFile(FileDialogKind::Save, dir.Path("*.htm")), dir.Path("index.htm"));
  // A bare pattern: the dialog opens where the last one left the program.
  TypeIntoFileDialog("a.b.htm");
  // Although the pattern has no directory, the result lands in dir, where the first choice left
  // the current directory; a name already ending in .htm is kept as typed.
  EXPECT_EQ(platform.ChooseFile(FileDialogKind::Save, "*.htm"), dir.Path("a.b.htm"));
}

TEST(ProgramLaunch, QuotesGroupWordsAndShellSignsStayArguments) {
  // Quotes group "a b.htm" into one argument and are dropped; ";" and the words after it stay
  // separate arguments to the program.
  auto plan = PlanLaunch("vix-no-such-program \"a b.htm\" ; rm -rf x");
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->program, "vix-no-such-program");
  EXPECT_EQ(plan->arguments, (std::vector<std::string>{"a b.htm", ";", "rm", "-rf", "x"}));
}

// Whatever a path holds, the launcher's split gives it back as one word.
TEST(ProgramLaunch, AQuotedWordComesBackWhole) {
  // Words with a space, a tab, embedded and repeated double quotes, a non-breaking space,
  // non-ASCII letters and single quotes, each quoted and split again.
  for (const std::string word :
       {"/doc/vix_doc.txt", "/a b/doc.txt", "/a\tb/doc.txt", "/a\"b\"/doc.txt", "/a\u00A0b/doc.txt",
        "/a\"\"\" b/c\"", "/žlutý kůň/doc.txt", "'it''s'"}) {
    auto plan = PlanLaunch("vix-no-such-program " + QuoteLaunchWord(word));
    ASSERT_TRUE(plan) << word;
    EXPECT_EQ(plan->arguments, std::vector<std::string>{word}) << word;
  }
}

TEST_F(QtPlatformTest, LaunchStartsTheProgramInTheWorkingDirectoryWithoutAShell) {
  test::TempDir dir;
  // A program that cannot be found gives false.
  EXPECT_FALSE(platform.Launch("vix-no-such-program", dir.Path("")));
  // With no shell, touch receives "one", ";" and "two" as three file names and creates each in
  // dir.
  ASSERT_TRUE(platform.Launch("touch one ; two", dir.Path("")));
  // The program runs on its own, so the test polls every 20 ms for up to five seconds until the
  // last file appears.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!dir.Exists("two") && std::chrono::steady_clock::now() < deadline) QThread::msleep(20);
  EXPECT_TRUE(dir.Exists("one"));
  EXPECT_TRUE(dir.Exists(";"));
  EXPECT_TRUE(dir.Exists("two"));
}

TEST_F(QtPlatformTest, HelpShowsTopicsOfAReadableFileOnly) {
  test::TempDir dir;
  // A file that cannot be read shows no help and returns false.
  EXPECT_FALSE(platform.ShowHelp(dir.Path("missing.txt"), 299));
  const std::string help = dir.Write("help.txt", "@@ 299 Obsah\nText.\n@@ 401 Otázky\nOdpovědi.\n");
  EXPECT_TRUE(platform.ShowHelp(help, 401));
  platform.QuitHelp(help);
}

// The three backslash-form keys together make vix.desktop the default handler for text/html in
// mimeapps.list, while every other line stays as it was.
TEST(DesktopAssociation, ThreeValuesMakeADefaultEntryKeepingOtherLines) {
  test::TempDir dir;
  const AssociationPaths paths{dir.Path("applications"), dir.Path("mimeapps.list")};
  dir.Write("mimeapps.list",
            "[Added Associations]\ntext/plain=gedit.desktop;\n\n"
            "[Default Applications]\ntext/html=firefox.desktop\nimage/png=eog.desktop\n");
  // Writing all three twice shows that a repeat leaves the files as one round does, with no
  // duplicated lines.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(WriteAssociation(paths, ".htm", "VixMarkUp"));
    EXPECT_TRUE(WriteAssociation(paths, "VixMarkUp\\DefaultIcon", "/opt/my vix/vix,0"));
    EXPECT_TRUE(WriteAssociation(paths, "VixMarkUp\\shell\\open\\command", "/opt/my vix/vix %1"));
  }
  EXPECT_EQ(dir.Read("mimeapps.list"),
            "[Added Associations]\ntext/plain=gedit.desktop;\n\n"
            "[Default Applications]\ntext/html=vix.desktop\nimage/png=eog.desktop\n");
  const std::string entry = dir.Read("applications/vix.desktop");
  // The program path holds a space, so Exec quotes it, and the %1 of the command becomes %F.
  EXPECT_NE(entry.find("\nExec=\"/opt/my vix/vix\" %F\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nMimeType=text/html;\n"), std::string::npos) << entry;
  // A .txt extension is refused.
  EXPECT_FALSE(WriteAssociation(paths, ".txt", "VixMarkUp"));
}

// Sets PATH for the life of the object.
class ScopedPath {
 public:
  // Keeps the old PATH, if it was set, so the destructor can put it back, or unset PATH when there
  // was none.
  explicit ScopedPath(const std::string& value) {
    if (const char* old = std::getenv("PATH")) old_ = old;
    setenv("PATH", value.c_str(), 1);
  }
  ~ScopedPath() {
    if (old_)
      setenv("PATH", old_->c_str(), 1);
    else
      unsetenv("PATH");
  }

 private:
  // Empty when PATH was unset at construction.
  std::optional<std::string> old_;
};

// The user's entry is the one the package installs: byte for byte for the
// program found on PATH; for another one (a build tree with its icon beside
// the binary) only Exec and Icon point at it.
TEST(DesktopAssociation, TheEntryIsTheInstalledOnePointedAtTheProgram) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.Path("bin"));
  std::filesystem::create_directories(dir.Path("build"));
  const std::string installed = dir.Write("bin/vix", "");
  // Owner permissions make the file executable, so a search of PATH can find it.
  std::filesystem::permissions(installed, std::filesystem::perms::owner_all);
  const std::string built = dir.Write("build/vix", "");
  const std::string icon = dir.Write("build/vix.svg", "<svg/>");
  // PATH holds only the bin directory, so bin/vix is the program found on PATH.
  const ScopedPath path(dir.Path("bin"));
  const AssociationPaths paths{dir.Path("applications"), dir.Path("mimeapps.list")};
  const auto associate = [&](const std::string& program) {
    return WriteAssociation(paths, "VixMarkUp\\DefaultIcon", program + ",0") &&
           WriteAssociation(paths, "VixMarkUp\\shell\\open\\command", program + " %1");
  };
  // The entry text the package installs; associating the installed program must reproduce it
  // exactly.
  const std::string package_entry(InstalledDesktopEntry());
  ASSERT_TRUE(associate(installed));
  EXPECT_EQ(dir.Read("applications/vix.desktop"), package_entry);

  ASSERT_TRUE(associate(built));
  std::string expected = package_entry;
  // For the build-tree program just two lines change: Exec names the binary's full path and Icon
  // the vix.svg beside it.
  for (const auto& [line, replacement] :
       {std::pair<std::string, std::string>{"\nExec=vix %F\n", "\nExec=" + built + " %F\n"},
        {"\nIcon=vix\n", "\nIcon=" + icon + "\n"}}) {
    const std::size_t at = expected.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    expected.replace(at, line.size(), replacement);
  }
  EXPECT_EQ(dir.Read("applications/vix.desktop"), expected);
}

// A long operation polls: the windows get no input meanwhile, and a key
// pressed is reported once.
TEST_F(QtPlatformTest, WhileTheProgramWorksKeysEndTheWorkAndReachNoWindow) {
  QLineEdit edit;
  edit.show();
  // Posted, not sent, so the key waits in the event queue until KeyPressedMeanwhile handles the
  // pending events.
  QApplication::postEvent(&edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  EXPECT_TRUE(platform.KeyPressedMeanwhile());
  // The key was taken by the poll and never reached the edit.
  EXPECT_EQ(edit.text(), "");
  QThread::msleep(30);  // the events are handled every few milliseconds
  // After the wait the same press is not reported a second time.
  EXPECT_FALSE(platform.KeyPressedMeanwhile());
}

}  // namespace
}  // namespace vix
