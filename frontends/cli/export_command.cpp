/*
 * Runs the --export mode: it picks the output path, refuses an output that is the input itself,
 * reads the document through a console platform and writes its text export. Each outcome becomes
 * an exit status, with its messages on `err`.
 */
#include "frontends/cli/export_command.h"

#include <filesystem>
#include <ostream>

#include "authoring/text_export.h"
#include "editor/document_files.h"
#include "frontends/cli/command_line_document.h"
#include "frontends/cli/console_platform.h"

namespace vix {

std::string DefaultExportPath(std::string_view input) {
  return std::filesystem::path(input).replace_extension(".txt").string();
}

int RunExport(const std::string& input, const std::string& output, std::ostream& err) {
  const std::string target = output.empty() ? DefaultExportPath(input) : output;
  // page.txt exported without -o would land on itself.
  if (SameDocumentFile(input, target)) {
    err << "vix: export by přepsal soubor " << input << ", zadejte jiný výstup volbou -o\n";
    return kExitTrouble;
  }
  ConsolePlatform platform;
  const CommandLineDocument read = ReadCommandLineDocument(input, platform);
  for (const std::string& fault : read.faults) err << "vix: " << fault << '\n';
  // Any fault counts as trouble even when a document came back, so the export runs only on a
  // document read whole.
  if (!read.faults.empty() || !read.doc) return kExitTrouble;
  if (WriteTextExport(*read.doc, target, platform)) return kExitOk;
  // Messages the platform kept while writing explain the failure, and they come before the general
  // failure line.
  for (const std::string& message : platform.TakeMessages()) err << "vix: " << message << '\n';
  err << "vix: " << kExportFailedText << '\n';
  return kExitProblems;
}

}  // namespace vix
