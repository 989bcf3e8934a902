#pragma once
#include <QApplication>

namespace vix::test {

// The one application object the Qt tests share, made on first use.
inline void EnsureQtApp() {
  static int argc = 1;
  static char name[] = "vix_qt_tests";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
}

}  // namespace vix::test
