#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPaintEvent>

#include "editor/document_window.h"
#include "frontends/qt/main_frame.h"
#include "qt_app.h"
#include "tests/unit/fake_platform.h"
#include "tests/unit/temp_dir.h"

namespace vix {
namespace {

// Counts the paint events a widget receives and the area they cover.
struct PaintCounter : QObject {
  int paints = 0;
  QRegion area;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      ++paints;
      area += static_cast<QPaintEvent*>(e)->region();
    }
    return false;
  }
};

// What a typed letter puts on the screen: the document view repaints once,
// only around the line typed into, and nothing behind it (the window's
// frame and title bar) is painted again.
TEST(FrameUpdateTest, ATypedKeyRepaintsItsLineOnce) {
  test::EnsureQtApp();
  test::TempDir dir;
  test::FakePlatform platform;
  MainFrame frame{platform, dir.Path("vix.dsk"), "", ""};
  frame.resize(800, 600);
  frame.show();
  frame.Start();
  frame.main().documents().CreateUntitled();
  QApplication::setActiveWindow(&frame);
  frame.main().ActiveDocument()->InsertText("<P>one\r\n<B>two</B>\r\nthree");
  frame.Refresh();
  QApplication::processEvents();

  auto* view = qobject_cast<QAbstractScrollArea*>(QApplication::focusWidget());
  ASSERT_NE(view, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
  ASSERT_NE(sub, nullptr);
  PaintCounter on_view, on_frame;
  view->viewport()->installEventFilter(&on_view);
  sub->installEventFilter(&on_frame);

  constexpr int kKeys = 5;
  for (int i = 0; i < kKeys; ++i) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(view, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(view, &release);
    QApplication::processEvents();
  }
  EXPECT_EQ(on_view.paints, kKeys);
  EXPECT_EQ(on_frame.paints, 0);
  // The line with a line to spare above and below, never the whole view.
  EXPECT_LE(on_view.area.boundingRect().height(), 4 * kCellHeight);
  EXPECT_EQ(frame.main().ActiveDocument()->Text().substr(25), "xxxxx");
}

}  // namespace
}  // namespace vix
