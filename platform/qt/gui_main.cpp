#include "platform/qt/gui_main.h"

#include <QApplication>
#include <QMainWindow>

namespace vix {

// FIXME: a bare frame until the Qt front end lands.
int RunGui(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow frame;
  frame.setWindowTitle("Vix");
  frame.show();
  return app.exec();
}

}  // namespace vix
