/*
 * Implements the --check mode. It expands the command-line paths into files, reads each one as the
 * program would, and gathers up to two findings: a charset contradiction and the document check's
 * result. These are printed in line order. Read faults go to the error stream and set the status
 * to kExitTrouble, and any finding raises the status to at least kExitProblems.
 */
#include "frontends/cli/check_command.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>

#include "authoring/document_check.h"
#include "frontends/cli/command_line_document.h"
#include "frontends/cli/console_platform.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

struct Finding {
  int line;
  std::string text;
};

bool IsPageName(const fs::path& path) {
  std::string extension = path.extension().string();
  // The extension is lower-cased first, so PAGE.HTM counts as a page.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".htm" || extension == ".html";
}

// The pages under a directory, in name order; any other path as it is.
std::vector<std::string> FilesToCheck(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    std::error_code ec;
    // A path that is missing or cannot be inspected is passed on like a file, so the reader
    // reports it.
    if (!fs::is_directory(path, ec)) {
      files.push_back(path);
      continue;
    }
    std::vector<std::string> pages;
    const auto options = fs::directory_options::skip_permission_denied;
    // An error ends the walk of that directory but keeps the pages already found; subdirectories
    // that deny permission are skipped.
    for (auto it = fs::recursive_directory_iterator(path, options, ec); !ec && it != fs::end(it);
         it.increment(ec))
      if (it->is_regular_file(ec) && IsPageName(it->path())) pages.push_back(it->path().string());
    // Sorting happens per directory argument, so the files keep the command line's order of paths.
    std::sort(pages.begin(), pages.end());
    files.insert(files.end(), pages.begin(), pages.end());
  }
  return files;
}

// What the check command would report for the document, in line order.
std::vector<Finding> Findings(const DocumentWindow& doc) {
  std::vector<Finding> findings;
  if (const auto contradiction = ContradictingCharset(doc))
    findings.push_back({contradiction->line, contradiction->text});
  const DocumentCheckResult result = CheckDocument(doc);
  if (result.code != 0) findings.push_back({result.line, result.text});
  // The sort is stable, so on a shared line the charset contradiction stays ahead of the check
  // result.
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  return findings;
}

}  // namespace

int RunCheck(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err) {
  ConsolePlatform platform;
  int status = kExitOk;
  for (const std::string& file : FilesToCheck(paths)) {
    const CommandLineDocument read = ReadCommandLineDocument(file, platform);
    for (const std::string& fault : read.faults) err << "vix: " << fault << '\n';
    if (!read.faults.empty()) status = kExitTrouble;
    // A document read only in part is still checked; only one that could not be read at all is
    // skipped.
    if (!read.doc) continue;
    for (const Finding& finding : Findings(*read.doc)) {
      out << file << ':' << finding.line << ": " << finding.text << '\n';
      // std::max keeps a status already set higher rather than lowering it.
      status = std::max<int>(status, kExitProblems);
    }
  }
  return status;
}

}  // namespace vix
