/*
 * Checks two static tables. The document-command list must have no repeated id and must leave out
 * a fixed set of ids. Key strings must find their commands whatever their letter case or modifier
 * order, and must find nothing for unknown keys.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/document_commands.h"
#include "resources/accelerators.h"

namespace vix {
namespace {

TEST(DocumentCommands, ListHasNoDuplicatesAndLeavesToolsAvailable) {
  const auto& ids = DocumentCommands();
  std::set<CommandId> unique(ids.begin(), ids.end());
  EXPECT_EQ(unique.size(), ids.size());
  for (CommandId always : {739, 740, 760, 540, 103, 670}) EXPECT_EQ(unique.count(always), 0u);
}

TEST(Accelerators, KeyCombinationsFindTheirCommands) {
  struct Case {
    const char* keys;
    // `value_or(0)` below turns a missing entry into 0, so these cases compare equal.
    int command;  // 0: no entry
  } cases[] = {{"Ctrl+B", 601},     {"ctrl+b", 601}, {"Alt+1", 611},      {"F12", 622},
               {"Ctrl+Enter", 505}, {"Alt+,", 527},  {"Ctrl+Alt+X", 537}, {"Alt+Ctrl+X", 537},
               {"Ctrl+O", 24332},   {"Ctrl+Y", 620}, {"Ctrl+D", 697},     {"Ctrl+'", 554},
               {"Alt+Space", 555},  {"Ctrl+Q", 0},   {"Shift+F12", 0},    {"Hyper+B", 0}};
  for (const auto& c : cases) {
    auto found = FindAccelerator(c.keys);
    EXPECT_EQ(found.value_or(0), c.command) << c.keys;
  }
}

}  // namespace
}  // namespace vix
