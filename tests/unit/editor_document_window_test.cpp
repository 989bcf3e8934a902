/*
 * Tests DocumentWindow without a view: the text limit counted against the selection, how
 * selections are ordered and clamped, line arithmetic over CR LF, the single undo of a deletion,
 * clipboard commands and the notices an observer receives. The fixture keeps one untitled
 * document, and SetText clears it and inserts, which leaves the caret after the inserted text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document_window.h"
#include "fake_platform.h"
#include "recording_observer.h"

namespace vix {
namespace {

using test::RecordingObserver;

struct DocumentWindowTest : ::testing::Test {
  test::FakePlatform platform;
  DocumentWindow doc{platform, ""};
  void SetText(std::string_view t) {
    doc.ClearText();
    doc.InsertText(t);
  }
};

// kMaxTextLength - 1 characters plus "bc" would exceed the limit by one, so nothing is inserted
// and the platform beeps once.
TEST_F(DocumentWindowTest, InsertRespectsTheLimitCountingTheSelection) {
  SetText(std::string(kMaxTextLength - 1, 'a'));
  EXPECT_FALSE(doc.InsertText("bc"));
  EXPECT_EQ(platform.beeps, 1);
  EXPECT_EQ(doc.GetTextLength(), kMaxTextLength - 1);
  EXPECT_TRUE(doc.InsertText("b"));
  EXPECT_EQ(doc.GetTextLength(), kMaxTextLength);
  doc.SetSelection(0, 2);
  // Replacing two selected characters with two keeps the length at exactly kMaxTextLength, so the
  // limit counts the removed selection.
  EXPECT_TRUE(doc.InsertText("xy"));  // two selected characters count as removed
  EXPECT_EQ(doc.GetTextLength(), kMaxTextLength);
}

TEST_F(DocumentWindowTest, SetSelectionOrdersClampsAndAvoidsTheLf) {
  SetText("abc\r\ndefghijkl");
  // The ends are swapped to 4..10, and 4, the LF of the break at 3..4, moves back onto its CR.
  doc.SetSelection(10, 4);
  EXPECT_EQ(doc.SelStart(), 3);  // 4 is the LF of the line break
  EXPECT_EQ(doc.SelEnd(), 10);
  doc.SetSelection(4, 4);
  EXPECT_EQ(doc.SelStart(), 3);
  EXPECT_EQ(doc.SelEnd(), 3);
  // An end past the text is clamped to its length.
  doc.SetSelection(2, 500);
  EXPECT_EQ(doc.SelEnd(), doc.GetTextLength());
}

TEST_F(DocumentWindowTest, LineArithmetic) {
  struct Case {
    const char* text;
    int lines;
  } cases[] = {{"", 1}, {"abc\r\n", 1}, {"abc\r\nd", 2}, {"a\rb\nc", 1}, {"\r\n\r\n", 2}};
  for (auto& c : cases) {
    SetText(c.text);
    EXPECT_EQ(doc.GetLineCount(), c.lines) << c.text;
  }
  SetText("ab\r\ncd\r\n");
  EXPECT_EQ(doc.GetLineStart(2), doc.GetTextLength());
  EXPECT_EQ(doc.GetLineStart(3), kNoLine);
  EXPECT_EQ(doc.GetLineFromPos(2), 0);  // on the CR: still the first line
  EXPECT_EQ(doc.GetLineFromPos(3), 1);  // on the LF: already the next
  EXPECT_EQ(doc.GetLineStartOf(5), 4);
  DocText line;
  SetText("abcdef\r\nxyz");
  // With room for 4 only "abc" is taken and false is returned; "xyz" fits, so true.
  EXPECT_FALSE(doc.GetLine(line, 4, 0));
  EXPECT_EQ(line, U"abc");
  EXPECT_TRUE(doc.GetLine(line, 4, 1));
  EXPECT_EQ(line, U"xyz");
}

TEST_F(DocumentWindowTest, UndoRestoresOnlyTheLastDeletionUntilAnInsertion) {
  SetText("hello world");
  doc.SetSelection(0, 6);
  EXPECT_TRUE(doc.DeleteSelection());
  ASSERT_TRUE(doc.CanUndo());
  doc.Undo();
  EXPECT_EQ(doc.Text(), "hello world");
  // The restored "hello " ends at 6, where the caret is put.
  EXPECT_EQ(doc.SelStart(), 6);
  doc.SetSelection(0, 6);
  doc.DeleteSelection();
  doc.InsertText("x");
  // An insertion after the deletion drops the undo.
  EXPECT_FALSE(doc.CanUndo());
}

TEST_F(DocumentWindowTest, DeleteEmptySelectionStillMarksModified) {
  SetText("abc");
  doc.ClearModified();
  doc.SetSelection(1, 1);
  // Nothing is deleted, so false, yet the document is still marked modified.
  EXPECT_FALSE(doc.DeleteSelection());
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentWindowTest, DeleteLine) {
  SetText("one\r\ntwo\r\nthree");
  EXPECT_TRUE(doc.DeleteLine(1));
  EXPECT_EQ(doc.Text(), "one\r\nthree");
  EXPECT_TRUE(doc.DeleteLine(1));
  // Removing the last line keeps the break that ended the line before it.
  EXPECT_EQ(doc.Text(), "one\r\n");
  EXPECT_FALSE(doc.DeleteLine(5));
}

TEST_F(DocumentWindowTest, ClipboardCommands) {
  SetText("abc");
  platform.clipboard = "keep";
  doc.SetSelection(1, 1);
  // With an empty selection neither copy nor cut touches the clipboard or the text.
  doc.CopyToClipboard();
  doc.CutToClipboard();
  EXPECT_EQ(platform.clipboard, "keep");
  EXPECT_EQ(doc.Text(), "abc");
  doc.SetSelection(0, 2);
  doc.CutToClipboard();
  EXPECT_EQ(platform.clipboard, "ab");
  EXPECT_EQ(doc.Text(), "c");
  doc.PasteFromClipboard(LineWrap{});
  EXPECT_EQ(doc.Text(), "abc");
  // A failing clipboard shows one message box with the caption "Vix".
  platform.clipboard_fails = true;
  doc.SetSelection(0, 1);
  doc.CopyToClipboard();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].caption, "Vix");
}

// One operation, or everything between the outermost BeginEdit and
// EndEdit, is told once: the changed span covers every change of the edit.
TEST_F(DocumentWindowTest, EditsAreToldOnceAfterTheFact) {
  SetText("abcdef\r\nghi");
  doc.ClearModified();
  RecordingObserver seen;
  doc.SetObserver(&seen);
  doc.SetSelection(2, 2);
  doc.InsertText("X");
  // The old selection (11,11, after SetText) is told first, then the text change at 2 and the
  // selection before the edit; "modified" appears because ClearModified ran.
  EXPECT_EQ(seen.told, (std::vector<std::string>{"selection from 11,11", "text 2 -0 +1",
                                                 "selection from 2,2", "modified"}));
  seen.told.clear();
  doc.BeginEdit();
  doc.BeginEdit();
  doc.DeleteRange(1, 2);
  doc.EndEdit();
  doc.SetSelection(4, 4);
  doc.InsertText("\r\n");  // a break: the lines below move
  doc.EndEdit();
  // "abXcdef" became "aXcd\r\nef": old span 1..5, "bXcd" (4), became "Xcd\r\n" (5); "modified" is
  // not repeated since the document already was.
  EXPECT_EQ(seen.told, (std::vector<std::string>{"text 1 -4 +5 lines", "selection from 3,3"}));
  EXPECT_EQ(doc.Text(), "aXcd\r\nef\r\nghi");
  doc.SetObserver(nullptr);
}

}  // namespace
}  // namespace vix
