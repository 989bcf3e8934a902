/*
 * Starts the Qt front end: it builds the main frame from the configuration path, the help file and
 * an optional first argument, then runs the event loop.
 */
#include "platform/qt/gui_main.h"

#include <QApplication>

#include "app/config_location.h"
#include "platform/program_paths.h"
#include "platform/qt/main_frame.h"
#include "platform/qt/qt_platform.h"

namespace vix {

int RunGui(int argc, char** argv) {
  QApplication app(argc, argv);
  QtPlatform platform;
  MainFrame frame(platform, ConfigurationFilePath().string(), HelpFilePath(),
                  argc >= 2 ? argv[1] : "");
  platform.SetOwner(&frame);
  frame.show();
  frame.Start();
  return app.exec();
}

}  // namespace vix
