/*
 * Builds the text of the file and system information box: an optional line with the document's
 * name and its size in kilobytes, then free memory and processor lines.
 */
#include "app/file_information.h"

#include <cstdio>

#include "editor/document_window.h"
#include "tools/system_text.h"

namespace vix {
namespace {

// A UNIX file ends each line with one byte instead of CR LF.
std::size_t FileSize(const DocumentWindow& doc) {
  const std::size_t length = doc.GetTextLength();
  // A text of 10 lines has 9 line ends, so in a UNIX file it is 9 bytes shorter.
  return doc.Style() == LineEndStyle::Unix ? length - (doc.GetLineCount() - 1) : length;
}

std::string Kilobytes(std::size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%3.1f", static_cast<double>(bytes) / 1024);
  return text;
}

std::string FileLine(const DocumentWindow& doc) {
  const std::string& path = doc.FileName();
  // Without a '/' rfind gives npos, and npos + 1 is 0, so the whole path is kept.
  const std::string name = path.substr(path.rfind('/') + 1);
  return "Soubor: " + name + " (" + Kilobytes(FileSize(doc)) + " kB)\r\n";
}

}  // namespace

std::string FileInformationText(const DocumentWindow* doc, const MachineFacts& machine) {
  return (doc ? FileLine(*doc) : std::string()) +
         "\r\nVolná paměť: " + std::to_string(machine.free_memory_kb) + " kB\r\n" +
         CpuAndModeText(machine);
}

}  // namespace vix
