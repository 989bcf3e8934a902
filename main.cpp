// vix: the desktop program, `vix --batch SCRIPT [FILE]` headless, and the
// command-line modes (`vix --help` for the list).
#include <QCoreApplication>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/batch/batch_runner.h"
#include "frontends/cli/check_command.h"
#include "frontends/cli/export_command.h"
#include "frontends/qt/command_line.h"
#include "frontends/qt/gui_main.h"
#include "frontends/qt/qt_czech_translation.h"

namespace {

// The modes that need no display; they run without an application object.
int RunWithoutDisplay(const vix::CommandLine& line) {
  switch (line.mode) {
    case vix::ProgramMode::Help:
    case vix::ProgramMode::Version:
      std::cout << line.text;
      return vix::kExitOk;
    case vix::ProgramMode::Check:
      return vix::RunCheck(line.files, std::cout, std::cerr);
    case vix::ProgramMode::Export:
      return vix::RunExport(line.files.front(), line.output, std::cerr);
    case vix::ProgramMode::UsageError:
    case vix::ProgramMode::Desktop:
      break;
  }
  std::cerr << "vix: " << line.text << "Nápovědu vypíše vix --help.\n";
  return vix::kExitTrouble;
}

// Parsed under a QCoreApplication, with Qt's words in Czech; the desktop's
// QApplication comes only after it is gone.
vix::CommandLine ReadCommandLine(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  const vix::QtCzechTranslation czech;
  return vix::ParseCommandLine(QCoreApplication::arguments(),
                               std::vector<std::string>(argv, argv + argc));
}

}  // namespace

int main(int argc, char** argv) {
  // The batch interface is fixed: its arguments are read as they always were.
  if (argc >= 2 && std::string_view(argv[1]) == "--batch") {
    if (argc < 3 || argc > 4) return vix::BatchUsageError();
    return vix::RunBatch(argv[2], argc == 4 ? argv[3] : nullptr);
  }
  vix::CommandLine line = ReadCommandLine(argc, argv);
  if (line.mode != vix::ProgramMode::Desktop) return RunWithoutDisplay(line);
  return vix::RunGui(argc, argv, std::move(line.files));
}
