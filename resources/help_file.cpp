/*
 * Splits help text into topics line by line: a mark line opens a topic, and later lines are added
 * to the newest one. The lookup is linear, so with duplicate contexts the first topic wins.
 */
#include "resources/help_file.h"

#include <charconv>
#include <optional>

namespace vix {
namespace {

constexpr std::string_view kTopicMark = "@@ ";

// "@@ 304 Odkaz" -> a topic without text; nothing for any other line.
std::optional<HelpTopic> TopicHead(std::string_view line) {
  if (!line.starts_with(kTopicMark)) return std::nullopt;
  line.remove_prefix(kTopicMark.size());
  HelpTopic topic;
  // The number must follow the mark directly: "@@  304" and "@@ x" are ordinary text, while "@@
  // 304Odkaz" gives the title "Odkaz".
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), topic.context);
  if (error != std::errc() || end == line.data()) return std::nullopt;
  line.remove_prefix(static_cast<std::size_t>(end - line.data()));
  while (line.starts_with(' ')) line.remove_prefix(1);
  topic.title = std::string(line);
  return topic;
}

}  // namespace

std::vector<HelpTopic> ParseHelpFile(std::string_view content) {
  std::vector<HelpTopic> topics;
  while (!content.empty()) {
    const std::size_t eol = content.find('\n');
    std::string_view line = content.substr(0, eol);
    // A last line without a newline is still read, and empty content gives no topics; lines before
    // the first mark have no topic and are dropped.
    content.remove_prefix(eol == std::string_view::npos ? content.size() : eol + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (auto head = TopicHead(line))
      topics.push_back(std::move(*head));
    else if (!topics.empty())
      topics.back().text.append(line).append("\n");
  }
  return topics;
}

const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, int context) {
  for (const HelpTopic& topic : topics)
    if (topic.context == context) return &topic;
  return nullptr;
}

}  // namespace vix
