#include "frontends/qt/gui_main.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <iostream>

#include "app/config_location.h"
#include "frontends/cli/exit_status.h"
#include "frontends/qt/display_presence.h"
#include "frontends/qt/main_frame.h"
#include "frontends/qt/qt_czech_translation.h"
#include "frontends/qt/qt_platform.h"
#include "platform/program_paths.h"

namespace vix {

int RunGui(int argc, char** argv, std::vector<std::string> files) {
  const EnvironmentLookup environment = [](const char* name) { return std::getenv(name); };
  if (const auto missing = MissingDisplay(environment)) {
    std::cerr << *missing << '\n';
    return kExitTrouble;
  }
  DisplayOpeningGuard guard(environment);
  QApplication app(argc, argv);
  guard.Release();
  const QtCzechTranslation czech;
  QtPlatform platform;
  MainFrame frame(platform, ConfigurationFilePath().string(), HelpFilePath(),
                  StateDirectory().string(), std::move(files));
  platform.SetOwner(&frame);
  MainWindow& main = frame.main();
  platform.SetDialogFieldHooks({[&main](EditFieldState& field, char c, bool keypad) {
                                  return main.DialogFieldTyped(field, c, keypad);
                                },
                                [&main](EditFieldState& field, std::string_view clipboard) {
                                  main.DialogFieldPasted(field, clipboard);
                                },
                                [&main](bool shift) { main.DialogFieldMenu(shift); }});
  platform.SetPopupMenuHooks({[&main](CommandId id) { main.menu_hints().ItemSelected(id); },
                              [&main] { main.menu_hints().MenuClosed(); }});
  frame.show();
  // The configuration and the About box come from the event loop, once the
  // frame's map request has gone out: building the box loads its fonts, and
  // the frame need not wait for that to reach the screen.
  QTimer::singleShot(0, &frame, &MainFrame::Start);
  return app.exec();
}

}  // namespace vix
