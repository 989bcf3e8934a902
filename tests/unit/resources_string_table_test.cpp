/*
 * Checks the string table against the command registry and the other hints: each text matches,
 * fits a character limit, and the tips fill a run of ids from kFirstTip to the first empty id.
 */
#include <gtest/gtest.h>

#include "resources/command_registry.h"
#include "resources/hints.h"
#include "resources/string_table.h"

namespace vix {
namespace {

// Texts are counted in characters, not bytes.
std::size_t Characters(std::string_view text) {
  std::size_t n = 0;
  // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte "č" counts as one.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(StringTable, EveryCommandHasOneShortHintAndEveryTipFits) {
  for (const CommandInfo& command : CommandRegistry()) {
    EXPECT_EQ(StringText(command.id), command.hint) << command.id;
    EXPECT_LE(Characters(command.hint), 100u) << command.id;
  }
  for (const Hint& hint : OtherHints()) {
    EXPECT_FALSE(hint.text.empty()) << hint.id;
    EXPECT_EQ(StringText(hint.id), hint.text) << hint.id;
    EXPECT_LE(Characters(hint.text), 100u) << hint.id;
  }
  EXPECT_EQ(StringText(cmd::kBold), "Tučné písmo - tag B (Ctrl+B)");
  EXPECT_EQ(StringText(61440), "Změna velikosti okna");
  const auto end_of_tips = static_cast<std::uint16_t>(kFirstTip + Tips().size());
  for (std::uint16_t tip = kFirstTip; tip < end_of_tips; ++tip) {
    EXPECT_FALSE(StringText(tip).empty()) << tip;
    EXPECT_LE(Characters(StringText(tip)), 90u) << tip;
  }
  EXPECT_TRUE(StringText(end_of_tips).empty());
  EXPECT_EQ(StringText(kFirstTip), "Ctrl+R zopakuje poslední vložený tag");
}

}  // namespace
}  // namespace vix
