#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vix {

// One topic of the help file, keyed by the help context number.
struct HelpTopic {
  int context = 0;
  std::string title;
  std::string text;  // its lines, each ending in "\n"
};

// The help file format: a line "@@ <context> <title>" starts a topic, and
// the lines up to the next such line are its text. Text before the first
// topic is a comment. The file is UTF-8 with LF or CR LF line ends.
std::vector<HelpTopic> ParseHelpFile(std::string_view content);

// The topic of `context`, or nothing.
const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, int context);

}  // namespace vix
