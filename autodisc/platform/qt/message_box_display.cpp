#include "platform/qt/message_box_display.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cerrno>
#include <cstdlib>
#include <iostream>

namespace autodisc {

namespace {

bool DisplayNamed() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return true;
  }
  return false;
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowBox(std::string_view caption, std::string_view text) {
  int argc = 1;
  char name[] = "autodisc";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  QMessageBox box(QMessageBox::Warning, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok);
  box.exec();
}

// Qt ends the whole process when no platform plugin can connect to the display, so the box is
// shown by a child process. False when the child did not come back normally.
bool ShowBoxInChild(std::string_view caption, std::string_view text) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    ShowBox(caption, text);
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void MessageBoxDisplay::MessageBox(std::string_view caption, std::string_view text) {
  if (DisplayNamed() && ShowBoxInChild(caption, text)) return;
  std::cerr << caption << ": " << text << '\n';
}

}  // namespace autodisc
