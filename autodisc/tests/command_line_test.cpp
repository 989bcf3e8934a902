/*
 * Table test of SplitCommandLine: each line must split into exactly the listed arguments.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace autodisc {
namespace {

struct SplitCase {
  const char* line;
  std::vector<std::string> arguments;
};

// Blanks and tabs separate arguments. Quotes group text and are dropped even inside an argument,
// and an empty pair gives an empty argument. An unclosed quote runs to the end of the line, and
// backslashes are plain characters.
TEST(SplitCommandLine, FollowsBlankAndQuoteRules) {
  const SplitCase cases[] = {
      {"", {}},
      {" \t ", {}},
      {"setup.exe", {"setup.exe"}},
      {"  setup.exe /s\t /q  ", {"setup.exe", "/s", "/q"}},
      {R"("my setup.exe" "two words")", {"my setup.exe", "two words"}},
      {R"(a"b c"d)", {"ab cd"}},
      {R"(x "" y)", {"x", "", "y"}},
      {R"(run "open quote  runs on)", {"run", "open quote  runs on"}},
      {R"(INSTALL\SETUP.EXE C:\)", {R"(INSTALL\SETUP.EXE)", R"(C:\)"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << "line: " << c.line;
  }
}

}  // namespace
}  // namespace autodisc
