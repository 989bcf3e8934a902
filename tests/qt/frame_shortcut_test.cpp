#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "editor/document_window.h"
#include "frontends/qt/main_frame.h"
#include "qt_app.h"
#include "tests/unit/fake_platform.h"
#include "tests/unit/temp_dir.h"

namespace vix {
namespace {

// A main frame with one untitled document holding `text`, shown and active.
struct FrameTest : ::testing::Test {
  FrameTest() {
    frame.show();
    frame.Start();
    frame.main().documents().CreateUntitled();
    QApplication::setActiveWindow(&frame);
    QApplication::processEvents();
  }

  DocumentWindow& Doc() { return *frame.main().ActiveDocument(); }

  // A key press as the window system delivers it: shortcuts first.
  void Press(Qt::Key key, Qt::KeyboardModifiers mods, const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
  }

  bool application_ = (test::EnsureQtApp(), true);
  test::TempDir dir;
  test::FakePlatform platform;
  MainFrame frame{platform, dir.Path("vix.dsk"), "", ""};
};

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
