#pragma once
#include <QApplication>

namespace vix::test {

// The one QApplication of the Qt tests, made on first use and kept for the
// whole run (Qt allows only one per process).
inline void EnsureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "vix_qt_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

}  // namespace vix::test
