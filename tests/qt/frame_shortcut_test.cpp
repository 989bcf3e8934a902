#include "frame_fixture.h"
#include "platform/command_ids.h"

namespace vix {
namespace {

using test::FrameTest;

TEST_F(FrameTest, CtrlBWrapsTheSelectionInBold) {
  Doc().InsertText("one two");
  Doc().SetSelection(4, 7);
  Press(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(Doc().Text(), "one <B>two</B>");
}

TEST_F(FrameTest, AGreyedCommandsShortcutDoesNothing) {
  Doc().InsertText("one two");
  Doc().SetSelection(4, 7);
  frame.main().EnableCommand(601, false);
  Press(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(Doc().Text(), "one two");
}

// The clipboard keys of other programs reach the edit menu's commands (each
// tick greys or enables them as the menu's items); the table's own Ctrl+Z
// keeps deleting the line.
TEST_F(FrameTest, ClipboardKeysRunTheEditCommands) {
  Doc().InsertText("one\r\ntwo");
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Doc().SelStart(), 0);
  EXPECT_EQ(Doc().SelEnd(), 8);
  frame.Tick();
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(platform.clipboard, "one\r\ntwo");
  Doc().SetSelection(0, 3);
  frame.Tick();
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(platform.clipboard, "one");
  EXPECT_EQ(Doc().Text(), "\r\ntwo");
  Doc().SetSelection(5, 5);
  frame.Tick();
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Doc().Text(), "\r\ntwoone");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Doc().Text(), "\r\n");
}

TEST_F(FrameTest, TypedCharactersGoInAsCp1250OrAsReferences) {
  Press(Qt::Key_A, Qt::NoModifier, "a");
  Press(Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("č"));
  Press(Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ŉ"));  // not in cp1250
  EXPECT_EQ(Doc().Text(), "a\xe8&#329;");
}

TEST_F(FrameTest, CtrlRightMovesByWordThroughItsCommand) {
  Doc().InsertText("one two");
  Doc().SetSelection(0, 0);
  Press(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Doc().CaretPos(), 4);
}

TEST_F(FrameTest, CloseAllStopsAtTheFirstDocumentThatRefuses) {
  frame.main().documents().CreateUntitled();
  frame.main().documents().Document(0)->SetModified();  // the save question is cancelled
  frame.FrameCommand(24338);
  EXPECT_EQ(frame.main().documents().DocumentCount(), 2);
  ASSERT_EQ(platform.messages.size(), 1u);

  platform.answers = {MessageAnswer::No};
  frame.FrameCommand(24338);
  EXPECT_EQ(frame.main().documents().DocumentCount(), 0);
  EXPECT_EQ(frame.View(0), nullptr);
  EXPECT_EQ(frame.main().FocusSlot(), DocumentTable::kNoDocument);
}

// The MDI client follows the core's rules for where windows go and which
// one has the focus after a close.
TEST_F(FrameTest, WindowsCascadeAndAClosedWindowHandsTheFocusBack) {
  DocumentTable& docs = frame.main().documents();
  docs.CreateUntitled();
  docs.CreateUntitled();
  EXPECT_EQ(frame.View(1)->parentWidget()->pos(), QPoint(24, 24));
  EXPECT_EQ(frame.View(2)->parentWidget()->pos(), QPoint(48, 48));

  frame.ActivateDocument(0);
  QApplication::processEvents();
  docs.CloseDocument(0);
  QApplication::processEvents();  // late focus events of the MDI client change nothing
  EXPECT_EQ(frame.main().FocusSlot(), 2);
  EXPECT_EQ(QApplication::focusWidget(), frame.View(2));
  docs.CloseDocument(1);  // not the focused one: the focus stays
  EXPECT_EQ(frame.main().FocusSlot(), 2);
  docs.CloseDocument(2);
  EXPECT_EQ(frame.main().FocusSlot(), DocumentTable::kNoDocument);
}

}  // namespace
}  // namespace vix
