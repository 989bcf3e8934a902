// vix: the desktop program, or `vix --batch SCRIPT [FILE]` headless.
#include <string_view>

#include "frontends/batch/batch_runner.h"
#include "frontends/qt/gui_main.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "--batch") {
    if (argc < 3 || argc > 4) return vix::BatchUsageError();
    return vix::RunBatch(argv[2], argc == 4 ? argv[3] : nullptr);
  }
  return vix::RunGui(argc, argv);
}
