#pragma once
#include <QStringList>
#include <string>
#include <vector>

namespace vix {

// What the command line asks of the program.
enum class ProgramMode { Desktop, Help, Version, Check, Export, UsageError };

struct CommandLine {
  ProgramMode mode = ProgramMode::Desktop;
  // Native paths: the documents to open (Desktop), to check (Check) or the
  // one to export (Export).
  std::vector<std::string> files;
  std::string output;  // Export: the -o file, "" for the default
  // Help: the text to print; Version: the version line; UsageError: what
  // is wrong. UTF-8, ending in a line break.
  std::string text;
};

// Reads `arguments` (the program's name first) with QCommandLineParser, in
// the words of the translator installed; `native` gives back the bytes of
// an argument as the system passed it (argv), so that a file name that is
// not valid UTF-8 keeps its bytes. --batch is the caller's, who handles it
// before anything else: here it is only listed in the help.
CommandLine ParseCommandLine(const QStringList& arguments,
                             const std::vector<std::string>& native = {});

}  // namespace vix
