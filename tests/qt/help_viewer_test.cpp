#include "frontends/qt/help_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTextBrowser>
#include <fstream>

#include "qt_app.h"
#include "tests/unit/temp_dir.h"

namespace vix {
namespace {

// Whatever the screen, the window and its frame end wholly on it; with
// room enough it keeps its size, centred on the main window.
TEST(HelpPlacement, TheWindowEndsWhollyOnTheScreen) {
  const QMargins frame(4, 30, 4, 4);
  struct Case {
    QRect anchor, available;
    QSize size;  // expected
  } cases[] = {
      {{0, 0, 1600, 1000}, {0, 0, 1600, 1000}, {880, 440}},
      {{0, 0, 640, 480}, {0, 0, 640, 480}, {632, 440}},
      {{0, 0, 640, 400}, {0, 24, 640, 400}, {632, 366}},
      {{900, 600, 400, 300}, {0, 0, 1024, 768}, {880, 440}},
      {{-300, -200, 400, 300}, {1024, 0, 800, 600}, {792, 440}},
  };
  for (const Case& c : cases) {
    const QRect inner = PlaceOnScreen({880, 440}, c.anchor, c.available, frame);
    EXPECT_EQ(inner.size(), c.size) << c.available.width();
    EXPECT_TRUE(c.available.contains(inner.marginsAdded(frame))) << c.available.width();
  }
  const QRect centred = PlaceOnScreen({880, 440}, {100, 100, 1200, 800}, {0, 0, 1600, 1000}, frame);
  EXPECT_EQ(centred.center(), QRect(100, 100, 1200, 800).center());
}

struct HelpViewerTest : ::testing::Test {
  HelpViewerTest() {
    std::ofstream(dir.Path("help.txt")) << "comment\n"
                                        << "@@ 299 Obsah\nVix edits pages.\nSee tables.\n"
                                        << "@@ 300 Obrázek\nA picture, no match here.\n"
                                        << "@@ 308 Tabulka\nTables have rows.\n";
    EXPECT_TRUE(help.Load(QString::fromStdString(dir.Path("help.txt"))));
  }
  void Show(int context) {
    help.ShowTopic(context);
    QApplication::setActiveWindow(&help);
  }
  void Press(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(target, &release);
  }
  QLineEdit* FindField() { return help.findChild<QLineEdit*>(); }
  int Topic() { return help.findChild<QListWidget*>()->currentRow(); }
  QString Found() { return help.findChild<QTextBrowser*>()->textCursor().selectedText(); }
  bool NotFoundShown() {
    for (QLabel* label : help.findChildren<QLabel*>())
      if (label->text() == QString::fromUtf8("Nenalezeno")) return label->isVisible();
    return false;
  }

  bool application_ = (test::EnsureQtApp(), true);
  test::TempDir dir;
  HelpViewer help;
};

TEST_F(HelpViewerTest, OpensOnTheScreenAndEscapeClosesIt) {
  Show(308);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(help.frameGeometry()));
  EXPECT_EQ(Topic(), 2);
  Press(FindField(), Qt::Key_Escape);
  EXPECT_FALSE(help.isVisible());
}

// Ctrl+F goes to the find field; Enter, F3 and the buttons find the next
// match, in the shown topic and then in the following ones (round to the
// first), Shift+F3 the one before; a text in no topic is said so.
TEST_F(HelpViewerTest, FindsThroughTheTopicsForwardAndBack) {
  Show(299);
  Press(help.findChild<QTextBrowser*>(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), FindField());
  FindField()->setText("TABLE");
  Press(FindField(), Qt::Key_Return);
  EXPECT_EQ(Topic(), 0);
  EXPECT_EQ(Found(), "table");
  Press(FindField(), Qt::Key_F3);
  EXPECT_EQ(Topic(), 2);  // past the picture topic, which lacks it
  EXPECT_EQ(Found(), "Table");
  EXPECT_TRUE(help.FindNext());
  EXPECT_EQ(Topic(), 0);
  EXPECT_EQ(Found(), "table");
  Press(FindField(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Topic(), 2);
  EXPECT_EQ(Found(), "Table");
  EXPECT_FALSE(NotFoundShown());

  FindField()->setText("nowhere");
  EXPECT_FALSE(help.FindNext());
  EXPECT_TRUE(NotFoundShown());
  EXPECT_EQ(Topic(), 2);
}

}  // namespace
}  // namespace vix
