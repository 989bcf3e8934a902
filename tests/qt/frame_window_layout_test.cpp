#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "frame_fixture.h"
#include "frontends/qt/document_view.h"

namespace vix {
namespace {

using FrameLayoutTest = test::FrameTest;

QMdiSubWindow* Sub(const MainFrame& frame, int slot) {
  return qobject_cast<QMdiSubWindow*>(frame.View(slot)->parentWidget());
}

QRect Client(const MainFrame& frame) {
  return frame.View(0)->parentWidget()->parentWidget()->rect();
}

// The whole window, its scroll bars and its title bar buttons lie in the
// client, where they can be seen and reached.
void ExpectWhollyInClient(const MainFrame& frame, int slot) {
  const QMdiSubWindow* sub = Sub(frame, slot);
  const QRect client = Client(frame);
  EXPECT_TRUE(client.contains(sub->geometry())) << slot;
  const DocumentView* view = frame.View(slot);
  for (const QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()}) {
    const QRect in_client(bar->mapTo(sub->parentWidget(), QPoint(0, 0)), bar->size());
    EXPECT_TRUE(client.contains(in_client)) << slot;
  }
}

// The first window fills the client; the next ones cascade at three
// quarters of it.
TEST_F(FrameLayoutTest, AWindowAloneFillsTheClient) {
  EXPECT_EQ(Sub(frame, 0)->geometry(), Client(frame));
  frame.main().documents().CreateUntitled();
  const QRect client = Client(frame);
  EXPECT_EQ(Sub(frame, 1)->geometry(),
            QRect(24, 24, client.width() * 3 / 4, client.height() * 3 / 4));
}

// At 640 x 480 every document window shrinks into the client where it
// stands; back at the old size the windows take their places again, and a
// window the user moved keeps the place it was moved to.
TEST_F(FrameLayoutTest, DocumentWindowsShrinkWithASmallFrame) {
  frame.main().documents().CreateUntitled();
  frame.main().documents().CreateUntitled();
  const QRect wide_second = Sub(frame, 1)->geometry();
  Sub(frame, 2)->move(100, 90);
  const QRect moved_third = Sub(frame, 2)->geometry();
  const QSize wide = frame.size();

  frame.resize(640, 480);
  QApplication::processEvents();
  for (int slot = 0; slot < 3; ++slot) ExpectWhollyInClient(frame, slot);
  EXPECT_EQ(Sub(frame, 1)->pos(), wide_second.topLeft());

  frame.resize(wide);
  QApplication::processEvents();
  EXPECT_EQ(Sub(frame, 1)->geometry(), wide_second);
  EXPECT_EQ(Sub(frame, 2)->geometry(), moved_third);
}

}  // namespace
}  // namespace vix
