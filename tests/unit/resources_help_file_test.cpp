#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "resources/help_file.h"

namespace vix {
namespace {

// A topic begins at a line "@@ number title". Text before the first mark is dropped, CRLF becomes
// LF and the title loses its extra spaces. "@@ x" and a bare "@@" are not marks and stay in the
// text.
TEST(HelpFile, TopicsStartAtTheirMarkLines) {
  const auto topics = ParseHelpFile(
      "comment\r\n@@ 299 Obsah\r\nprvní\r\n\r\n@@ 304  Odkaz\nA HREF\n@@ x not a topic\n@@");
  ASSERT_EQ(topics.size(), 2u);
  EXPECT_EQ(topics[0].context, 299);
  EXPECT_EQ(topics[0].title, "Obsah");
  EXPECT_EQ(topics[0].text, "první\n\n");
  EXPECT_EQ(topics[1].title, "Odkaz");
  // The last line gets a newline even though the input ended without one.
  EXPECT_EQ(topics[1].text, "A HREF\n@@ x not a topic\n@@\n");
  EXPECT_EQ(FindHelpTopic(topics, 304), &topics[1]);
  // FindHelpTopic returns null for a context no topic has.
  EXPECT_EQ(FindHelpTopic(topics, 300), nullptr);
}

TEST(HelpFile, ShippedFileHasEveryContextTheProgramOpens) {
  // The shipped file is found relative to this source file, not the working directory.
  const auto path =
      std::filesystem::path(__FILE__).parent_path() / "../../resources/data/vix_help.txt";
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::ostringstream content;
  content << in.rdbuf();
  const auto topics = ParseHelpFile(content.str());
  // Contexts 401 to 403 and 299 to 313 must each have a topic with a title and text.
  std::vector<int> contexts{401, 402, 403};
  for (int c = 299; c <= 313; ++c) contexts.push_back(c);
  for (int c : contexts) {
    const HelpTopic* topic = FindHelpTopic(topics, c);
    ASSERT_NE(topic, nullptr) << c;
    EXPECT_FALSE(topic->title.empty()) << c;
    EXPECT_FALSE(topic->text.empty()) << c;
  }
}

}  // namespace
}  // namespace vix
