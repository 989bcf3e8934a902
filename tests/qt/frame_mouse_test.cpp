#include <QMouseEvent>

#include "frame_fixture.h"
#include "frontends/qt/document_view.h"

namespace vix {
namespace {

using FrameMouseTest = test::FrameTest;

// Sends a mouse event of `type` at cell (column, line) of the active view.
void SendMouse(DocumentView* view, QEvent::Type type, Qt::MouseButton button, int column,
               int line) {
  const QPointF at(column * 8 + 2, line * 16 + 4);
  QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                    Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &event);
}

void Click(DocumentView* view, Qt::MouseButton button, int column, int line) {
  SendMouse(view, QEvent::MouseButtonPress, button, column, line);
  SendMouse(view, QEvent::MouseButtonRelease, button, column, line);
}

// The double click comes as press, release, double click, release: it
// selects the word, which becomes the primary selection, not the clipboard.
TEST_F(FrameMouseTest, DoubleClickSelectsAWordAndOffersIt) {
  Doc().InsertText("<A HREF=\"page.htm\">");
  DocumentView* view = frame.View(0);
  Click(view, Qt::LeftButton, 10, 0);
  SendMouse(view, QEvent::MouseButtonDblClick, Qt::LeftButton, 10, 0);
  SendMouse(view, QEvent::MouseButtonRelease, Qt::LeftButton, 10, 0);
  EXPECT_EQ(Doc().SelStart(), 9);
  EXPECT_EQ(Doc().SelEnd(), 13);
  EXPECT_EQ(platform.primary, "page");
  EXPECT_FALSE(platform.has_clipboard);
}

// The middle button pastes the primary selection where it is pressed, and
// a right-button double click still opens the edit menu.
TEST_F(FrameMouseTest, MiddleClickPastesThePrimarySelectionAtThePoint) {
  Doc().InsertText("one two");
  Doc().SetSelection(0, 3);
  platform.primary = "<B>";
  DocumentView* view = frame.View(0);
  Click(view, Qt::MiddleButton, 4, 0);
  EXPECT_EQ(Doc().Text(), "one <B>two");
  EXPECT_EQ(Doc().CaretPos(), 7);

  SendMouse(view, QEvent::MouseButtonDblClick, Qt::RightButton, 1, 0);
  EXPECT_EQ(platform.menus_shown, std::vector<std::string>{"editmenu"});
}

}  // namespace
}  // namespace vix
