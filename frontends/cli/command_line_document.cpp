#include "frontends/cli/command_line_document.h"

#include "dialogs/app_settings.h"
#include "editor/document_files.h"
#include "editor/status_report.h"
#include "frontends/cli/console_platform.h"
#include "platform/file_system.h"

namespace vix {
namespace {

// Nobody watches a status line here.
class NoStatus : public StatusReport {
 public:
  void ShowText(std::string_view) override {}
  void ShowProgress(int) override {}
};

}  // namespace

CommandLineDocument ReadCommandLineDocument(const std::string& path, ConsolePlatform& platform) {
  CommandLineDocument result;
  // Opening a name that does not exist makes a new empty document; here it
  // is a mistake.
  if (platform.Files().Stat(path).kind == FileKind::Missing) {
    result.faults.push_back("Soubor " + path + " neexistuje.");
    return result;
  }
  NoStatus status;
  const AppSettings settings;
  DocumentFiles files(status, settings);
  auto doc = std::make_unique<DocumentWindow>(platform, path);
  const bool read = files.ReadFile(*doc);
  // A file read only in part says so in a message of its own.
  result.faults = platform.TakeMessages();
  if (read) result.doc = std::move(doc);
  return result;
}

}  // namespace vix
