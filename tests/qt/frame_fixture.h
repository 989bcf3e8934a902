#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "editor/document_window.h"
#include "frontends/qt/main_frame.h"
#include "qt_app.h"
#include "tests/unit/fake_platform.h"
#include "tests/unit/temp_dir.h"

namespace vix::test {

// A main frame with one untitled document, shown and active.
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

  bool application_ = (EnsureQtApp(), true);
  TempDir dir;
  FakePlatform platform;
  MainFrame frame{platform, dir.Path("vix.dsk"), "", ""};
};

}  // namespace vix::test
