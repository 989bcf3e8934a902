/*
 * Tests the table of open documents against a fake host that logs what the table asks of the main
 * window. Opening creates a document in the lowest free slot. The host then makes a view for it
 * and gives it the focus, which is how the table's active document follows the last window
 * created. The tests cover the four-document limit, files opened together and the message listing
 * those left out, and refusing a file that is already open under another spelling. They also cover
 * slot reuse, the recent list, refused closes, the New dialog and templates, Save All and
 * restoring a saved desktop. Dialog and message answers are queued on the fake platform and used
 * up in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "app/document_table.h"
#include "app/recent_files.h"
#include "dialogs/app_settings.h"
#include "dialogs/new_file_dialog.h"
#include "editor/document_files.h"
#include "editor/text_view.h"
#include "fake_platform.h"
#include "furniture/status_line.h"
#include "temp_dir.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

// The exact message shown when a file is opened a second time.
const char* const kAlreadyOpen = "Tento soubor je již otevřen";
const char* const kTooMany =
    "Příliš mnoho otevřených souborů!\r\n\r\nZavřete, prosím, jedno nebo více oken.";

// Records what the table asks of the main window; gives new windows a view
// and the focus as a new child window gets it.
struct FakeHost : DocumentTableHost {
  DocumentTable* table = nullptr;
  Platform* platform = nullptr;
  AppSettings settings;
  TagColors colours;
  // One view per slot, made when a window is created and erased when it is destroyed.
  std::map<int, std::unique_ptr<TextView>> views;
  // Creation, destruction and command switching in call order, compared whole in the slot test.
  std::vector<std::string> events;
  // The placement given to each window as it was created, in creation order.
  std::vector<std::optional<WindowPlacement>> placements;
  std::vector<CommandId> commands;

  void DocumentWindowCreated(int slot, DocumentWindow& doc,
                             const std::optional<WindowPlacement>& placement) override {
    events.push_back("created " + std::to_string(slot));
    placements.push_back(placement);
    // The view is made before the focus moves, so a focus change finds a view for the slot.
    views[slot] = std::make_unique<TextView>(doc, *platform, settings, colours);
    table->SetFocusSlot(slot);
  }
  void DocumentWindowDestroyed(int slot, DocumentWindow&) override {
    events.push_back("destroyed " + std::to_string(slot));
    views.erase(slot);
  }
  TextView* View(int slot) const override {
    const auto it = views.find(slot);
    return it == views.end() ? nullptr : it->second.get();
  }
  void SetDocumentCommands(bool on) override {
    events.push_back(on ? "commands on" : "commands off");
  }
  void SendCommand(CommandId id) override { commands.push_back(id); }
  void WindowBarChanged() override {}
};

struct DocumentTableTest : ::testing::Test {
  test::FakePlatform platform;
  test::TempDir dir;
  StatusLine status;
  AppSettings settings;
  DocumentFiles files{status, settings};
  RecentFiles recent;
  FakeHost host;
  // Declared last, so the table is built after everything it refers to; the constructor then gives
  // the host its back-pointers before any document opens.
  DocumentTable table{platform, files, recent, host};

  DocumentTableTest() {
    host.table = &table;
    host.platform = &platform;
  }
  // The views go before the documents they observe.
  ~DocumentTableTest() override { host.views.clear(); }

  DocumentWindow* Open(const char* name, std::string_view bytes = "text") {
    // Writes the file into the temporary directory and opens it; a null result means the table
    // refused it.
    return table.OpenDocumentFile(dir.Write(name, bytes));
  }
  // Answers the next New dialog with one choice.
  void ChooseInNewDialog(ControlId choice) {
    // The answer also checks that the New dialog is the one shown and that its default choice is
    // ticked, before selecting `choice`.
    platform.dialog_answer = [choice](const DialogTemplate& d, DialogValues& v) {
      EXPECT_EQ(d.name, "newfile");
      EXPECT_TRUE(v.Checked(102));  // the basic structure is preselected
      SelectRadio(d, v, choice);
      return true;
    };
  }
  const std::string& LastMessage() const { return platform.messages.back().text; }
};

TEST_F(DocumentTableTest, AtMostFourDocumentsAreOpen) {
  for (const char* name : {"1.htm", "2.htm", "3.htm", "4.htm"}) ASSERT_TRUE(Open(name));
  // With four documents open the fifth file is refused with the too-many message.
  EXPECT_FALSE(Open("5.htm"));
  EXPECT_EQ(LastMessage(), kTooMany);
  EXPECT_EQ(platform.messages.back().caption, "Vix - Chyba při otevírání");
  // The refusal comes before the dialog, so only the second message is added and no dialog answer
  // is needed.
  table.NewDocument();  // refused before its dialog
  EXPECT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(table.DocumentCount(), 4);
}

// Files opened together (the command line, a drop): as many as the limit
// allows, in order; the rest in one message and first in the recent list.
TEST_F(DocumentTableTest, FilesOpenedTogetherStopAtTheLimitAndTheRestBecomeRecent) {
  struct Case {
    int already_open;
    int given;
    int left_out;
    const char* closing;  // the message's last sentence
  };
  const char* const kAllRecent = "Najdete je v nabídce Soubor mezi posledními soubory.";
  // For example, with 1 open and 9 given, 3 more open to reach 4, and the other 6 are listed and
  // put first in the recent list.
  for (const Case c : {Case{0, 3, 0, ""}, Case{0, 6, 2, kAllRecent}, Case{3, 2, 1, kAllRecent},
                       Case{1, 9, 6,
                            "Prvních 5 z nich najdete v nabídce Soubor mezi posledními "
                            "soubory."}}) {
    SCOPED_TRACE(testing::Message() << c.already_open << " open, " << c.given << " given");
    // Destroying every slot, empty ones included, resets the table between cases.
    for (int slot = 0; slot < DocumentTable::kSlots; ++slot) table.DestroyDocument(slot);
    recent.SetAll({});
    for (int i = 0; i < c.already_open; ++i) Open(("open" + std::to_string(i) + ".htm").c_str());
    std::vector<std::string> names;
    for (int i = 0; i < c.given; ++i)
      names.push_back(dir.Write("f" + std::to_string(i) + ".htm", "text"));
    platform.messages.clear();

    table.OpenDocumentFiles(names);

    EXPECT_EQ(table.DocumentCount(), std::min(c.already_open + c.given, DocumentTable::kMaxOpen));
    const std::size_t opened = names.size() - static_cast<std::size_t>(c.left_out);
    for (std::size_t i = 0; i < opened; ++i)
      EXPECT_EQ(table.Document(c.already_open + static_cast<int>(i))->FileName(), names[i]);
    if (c.left_out == 0) {
      EXPECT_TRUE(platform.messages.empty());
      continue;
    }
    std::string listed;
    for (std::size_t i = opened; i < names.size(); ++i) listed += "\r\n" + names[i];
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Vix - Chyba při otevírání");
    EXPECT_EQ(LastMessage(),
              "Najednou lze mít otevřené nejvýše 4 soubory. Tyto soubory proto nebyly "
              "otevřeny:\r\n" +
                  listed + "\r\n\r\n" + c.closing);
    for (std::size_t n = 1; n <= static_cast<std::size_t>(c.left_out); ++n)
      EXPECT_EQ(recent.Entry(n), names[opened + n - 1]);
  }
}

TEST_F(DocumentTableTest, AFileAlreadyOpenAmongFilesOpenedTogetherIsNotLeftOut) {
  const std::string a = Open("a.htm")->FileName();
  for (const char* name : {"b.htm", "c.htm", "d.htm"}) Open(name);
  platform.messages.clear();
  // The four slots are full; "a" gives only the already-open message and is not listed, while "e"
  // is left out and becomes the only recent file.
  table.OpenDocumentFiles({a, dir.Write("e.htm", "text")});
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[0].text, kAlreadyOpen);
  EXPECT_NE(platform.messages[1].text.find(dir.Path("e.htm")), std::string::npos);
  EXPECT_EQ(platform.messages[1].text.find(a), std::string::npos);
  EXPECT_EQ(recent.Entry(1), dir.Path("e.htm"));
  EXPECT_EQ(recent.Entry(2), "");
}

TEST_F(DocumentTableTest, AFileIsOpenedOnceWhateverItsSpelling) {
  DocumentWindow* doc = Open("a.htm");
  ASSERT_TRUE(doc);
  fs::create_symlink(dir.Path("a.htm"), dir.Path("link.htm"));
  // A path through ".." and a symbolic link both lead to the open file and must be refused.
  for (const std::string& other : {dir.Path("x/../a.htm"), dir.Path("link.htm")}) {
    platform.messages.clear();
    EXPECT_FALSE(table.OpenDocumentFile(other));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(LastMessage(), kAlreadyOpen);
  }
  EXPECT_EQ(table.DocumentCount(), 1);
  EXPECT_EQ(doc->FileName(), dir.Path("a.htm"));
}

TEST_F(DocumentTableTest, SlotsAreReusedLowestFirstAndCommandsFollowTheCount) {
  Open("0.htm");
  Open("1.htm");
  Open("2.htm");
  // The last opened document has the focus.
  EXPECT_EQ(table.ActiveDocument(), 2);
  ASSERT_TRUE(table.CloseDocument(1));
  // Closing another slot leaves the focus where it was.
  EXPECT_EQ(table.ActiveDocument(), 2);
  // The freed slot 1 is the lowest free one, so it is reused.
  EXPECT_EQ(table.CreateUntitled()->RegistrySlot(), 1);
  table.DestroyDocument(1);
  // Destroying the active document leaves no active document.
  EXPECT_EQ(table.ActiveDocument(), DocumentTable::kNoDocument);
  table.DestroyDocument(0);
  table.DestroyDocument(2);
  // Commands switch on with the first document and off after the last one goes.
  EXPECT_EQ(host.events,
            (std::vector<std::string>{"commands on", "created 0", "created 1", "created 2",
                                      "destroyed 1", "created 1", "destroyed 1", "destroyed 0",
                                      "destroyed 2", "commands off"}));
}

TEST_F(DocumentTableTest, ClosedFilesBecomeRecentAndLeaveTheListWhenReopened) {
  const std::string path = Open("a.htm")->FileName();
  table.CloseDocument(0);
  EXPECT_EQ(recent.Entry(1), path);
  // Reopening from the recent list takes the file off the list again.
  table.OpenRecentFile(201);
  ASSERT_TRUE(table.Document(0));
  EXPECT_EQ(table.Document(0)->FileName(), path);
  EXPECT_EQ(recent.Entry(1), "");
}

TEST_F(DocumentTableTest, ClosingAChangedDocumentCanBeRefused) {
  Open("a.htm")->InsertText("x");
  Open("b.htm")->InsertText("y");
  // Answers are used up in order, one per question about a changed document.
  platform.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(table.CloseDocument(0));
  EXPECT_TRUE(table.Document(0));
  platform.answers = {MessageAnswer::No, MessageAnswer::Cancel};
  EXPECT_FALSE(table.QueryClose());  // slot 0 agrees, slot 1 refuses
  EXPECT_EQ(platform.messages.size(), 3u);
  platform.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(table.QueryClose());  // stops at the first refusal
  // The refusal at slot 0 ends the query, so only one more message is shown.
  EXPECT_EQ(platform.messages.size(), 4u);
}

TEST_F(DocumentTableTest, NewStartsTheChosenKindOfDocument) {
  const struct {
    ControlId choice;
    std::vector<CommandId> commands;
  } cases[] = {{102, {504}}, {103, {559}}, {104, {}}};
  for (const auto& c : cases) {
    host.commands.clear();
    ChooseInNewDialog(c.choice);
    table.NewDocument();
    EXPECT_EQ(host.commands, c.commands);
    ASSERT_TRUE(table.ActiveWindow());
    EXPECT_TRUE(table.ActiveWindow()->IsUntitled());
  }
  // With no answer the dialog counts as cancelled, and the count stays at the three documents made
  // above.
  platform.dialog_answer = nullptr;  // Cancel
  table.NewDocument();
  EXPECT_EQ(table.DocumentCount(), 3);
}

TEST_F(DocumentTableTest, ATemplateBecomesAnUntitledChangedCopy) {
  dir.Write("tpl.htm", "<HTML>");
  ChooseInNewDialog(101);
  platform.files = {dir.Path("tpl.htm")};
  table.NewDocument();
  DocumentWindow* doc = table.ActiveWindow();
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->Text(), "<HTML>");
  EXPECT_TRUE(doc->IsUntitled());
  // The copy is modified and untitled, so saving it cannot overwrite the template.
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->Caption(), kUntitledCaption);
  platform.files = {std::nullopt};
  // The empty answer refuses the name asked for, uses up the queued answer and leaves the template
  // unchanged.
  EXPECT_FALSE(files.Save(*doc));  // saving asks for a name
  EXPECT_TRUE(platform.files.empty());
  EXPECT_EQ(dir.Read("tpl.htm"), "<HTML>");

  Open("open.htm");
  platform.files = {dir.Path("open.htm")};
  // Picking as a template a file that is already open is refused like opening it again.
  table.NewDocument();  // a template that is open already
  EXPECT_EQ(LastMessage(), kAlreadyOpen);
  EXPECT_EQ(table.DocumentCount(), 2);
}

TEST_F(DocumentTableTest, SaveAllSavesEveryDocumentInSlotOrder) {
  Open("a.htm")->InsertText("1");
  table.CreateUntitled()->InsertText("2");
  platform.files = {std::nullopt};  // the untitled one's name is refused
  // The untitled document's refused name makes the result false, but "a.htm" in slot 0 has already
  // been saved with the typed "1" in front.
  EXPECT_FALSE(table.SaveAll());
  EXPECT_EQ(dir.Read("a.htm"), "1text");
  EXPECT_TRUE(table.Document(1)->IsModified());
}

TEST_F(DocumentTableTest, RestoreReopensWithPlacementSelectionAndTopLine) {
  const std::string lines = "0\r\n1\r\n2\r\n3\r\n4";
  const std::vector<DesktopEntry> entries = {
      {dir.Write("a.htm", lines), 3, 6, 2},
      {dir.Write("b.htm", "short"), 20, 30, 0},  // the file has become shorter
  };
  // Each entry gives a file, a selection start and end, and the top line of its view.
  table.RestoreDesktop(entries);
  EXPECT_EQ(table.Document(0)->SelStart(), 3);
  EXPECT_EQ(table.Document(0)->SelEnd(), 6);
  EXPECT_EQ(host.View(0)->TopLine(), 2);
  // "b.htm" has 5 bytes, so its saved selection of 20 to 30 cannot be kept and ends at 0.
  EXPECT_EQ(table.Document(1)->SelEnd(), 0);
  EXPECT_EQ(table.ActiveDocument(), 1);  // the last reopened window has the focus
  // 1024 x 749: two restored windows make each 2 x 22 smaller.
  EXPECT_EQ(host.placements[0], (WindowPlacement{1, 1, 1024 - 44 - 70, 749 - 44 - 84}));
  // The second window is moved 22 down and right of the first and has the same size.
  EXPECT_EQ(host.placements[1], (WindowPlacement{23, 23, 1024 - 44 - 70, 749 - 44 - 84}));
  table.CreateUntitled();
  EXPECT_FALSE(host.placements.back());  // later windows go where the platform puts them
}

}  // namespace
}  // namespace vix
