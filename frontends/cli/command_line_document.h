#pragma once
#include <memory>
#include <string>
#include <vector>

#include "editor/document_window.h"

namespace vix {

class ConsolePlatform;

// A document read from its file for a command-line mode, exactly as the
// program opens it (encoding, line ends, tabs, the length limit).
struct CommandLineDocument {
  std::unique_ptr<DocumentWindow> doc;  // nullptr when nothing could be read
  // Why the file could not be read whole (the program's messages, one line
  // each); empty when the document holds all of it.
  std::vector<std::string> faults;
};

CommandLineDocument ReadCommandLineDocument(const std::string& path, ConsolePlatform& platform);

}  // namespace vix
