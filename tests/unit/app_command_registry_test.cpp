#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "app/document_commands.h"
#include "main_window_fixture.h"
#include "resources/accelerators.h"
#include "resources/command_registry.h"
#include "resources/hints.h"
#include "resources/main_menu.h"
#include "resources/popup_menus.h"
#include "resources/tag_popup_menus.h"
#include "resources/toolbar_data.h"

namespace vix {

// Test messages name the levels.
void PrintTo(HandlerLevel level, std::ostream* out) {
  constexpr const char* kNames[] = {"focus", "main", "hub", "none"};
  *out << kNames[static_cast<int>(level)];
}

namespace {

// Every command a table offers, with the name of the table.
using Offers = std::map<CommandId, std::string>;

void CollectMenu(const std::vector<MenuItem>& items, const std::string& table, Offers& offers) {
  for (const MenuItem& item : items) {
    if (!item.children.empty())
      CollectMenu(item.children, table, offers);
    else if (!(item.flags & kMenuSeparator))
      offers.emplace(item.command, table);
  }
}

// What the user can reach: menus, right-click and tag popups, toolbar
// buttons with their Shift variants, and the accelerator keys.
Offers OfferedCommands(bool with_keys) {
  Offers offers;
  CollectMenu(MainMenu(), "main menu", offers);
  for (const PopupMenu* popup : {&EditMenu(), &HotMenu(), &StylesMenu(), &FormsMenu()})
    CollectMenu(popup->items, std::string(popup->name), offers);
  for (const ToolBarData* bar : {&ToolUpData(), &ToolLeftData(), &ToolRightData()})
    for (const ToolBarItem& item : bar->items)
      if (!item.IsGap()) {
        offers.emplace(item.value, std::string(bar->name));
        offers.emplace(ShiftCommandMap(item.value), std::string(bar->name) + " with Shift");
      }
  if (with_keys)
    for (const Accelerator& acc : AcceleratorTable()) offers.emplace(acc.command, "accelerators");
  return offers;
}

std::set<CommandId> Pending() { return {PendingCommands().begin(), PendingCommands().end()}; }

// The ids of `a` that are not in `b`.
std::vector<CommandId> Missing(const std::set<CommandId>& a, const std::set<CommandId>& b) {
  std::vector<CommandId> missing;
  std::ranges::set_difference(a, b, std::back_inserter(missing));
  return missing;
}

using CommandRegistryTest = test::MainWindowTest;

// The one check of the command tables against the registry: every command
// a menu, toolbar or key offers has a row and a hint and is performed at
// its row's level, or is pending; a pending command has no handler yet;
// no row of a table hides another. The order and uniqueness of the
// registry's ids are checked by the compiler where it is defined.
TEST_F(CommandRegistryTest, EveryOfferedCommandIsHandledAtItsLevelOrPending) {
  const Offers offers = OfferedCommands(true);
  for (const auto& [id, table] : offers) {
    const CommandInfo* row = FindCommand(id);
    ASSERT_NE(row, nullptr) << id << " offered by " << table << " has no registry row";
    EXPECT_NE(row->level, HandlerLevel::kNone) << id << " offered by " << table;
  }
  const Offers reached_without_keys = OfferedCommands(false);
  for (const CommandInfo& row : CommandRegistry()) {
    const std::optional<HandlerLevel> handler = main_.HandlerOf(row.id);
    if (IsPending(row.id) || row.level == HandlerLevel::kNone) {
      EXPECT_EQ(handler, std::nullopt)
          << row.id << " has a handler but its row says it has none yet";
    } else {
      EXPECT_EQ(handler, row.level) << row.id << " is not handled at its registry level";
    }
    // A row with a hint is offered to the user, and the menus and toolbars
    // offer nothing without one.
    EXPECT_EQ(!row.hint.empty(), reached_without_keys.contains(row.id)) << row.id;
  }
  for (CommandId id : PendingCommands())
    EXPECT_TRUE(offers.contains(id)) << id << " is pending but offered nowhere";
  for (const Hint& hint : OtherHints()) EXPECT_EQ(FindCommand(hint.id), nullptr) << hint.id;
  // No row hides another: each key combination finds its own command, and
  // a toolbar click finds the one button of its command.
  for (const Accelerator& acc : AcceleratorTable()) {
    const std::string keys = std::string(acc.ctrl ? "Ctrl+" : "") + (acc.alt ? "Alt+" : "") +
                             (acc.shift ? "Shift+" : "") + std::string(acc.key);
    EXPECT_EQ(FindAccelerator(keys), acc.command) << keys;
  }
  std::set<CommandId> buttons;
  for (const ToolBarData* bar : {&ToolUpData(), &ToolLeftData(), &ToolRightData()})
    for (const ToolBarItem& item : bar->items)
      EXPECT_TRUE(item.IsGap() || buttons.insert(item.value).second) << item.value;

  std::cout << "[ pending  ] " << PendingCommands().size() << " commands:";
  for (CommandId id : PendingCommands()) std::cout << ' ' << id;
  std::cout << '\n';
}

// With a document open, every offered command goes through the routing
// chain; exactly the pending ones end in default processing.
TEST_F(CommandRegistryTest, OnlyPendingCommandsReachDefaultProcessing) {
  for (const auto& [id, table] : OfferedCommands(true)) {
    if (main_.documents().DocumentCount() == 0) OpenDocument();
    main_.ExecuteCommand(id);
  }
  EXPECT_EQ(Missing(main_.unhandled, Pending()), std::vector<CommandId>{})
      << "these do nothing but are not pending";
  EXPECT_EQ(Missing(Pending(), main_.unhandled), std::vector<CommandId>{})
      << "these are pending but handled";
}

TEST_F(CommandRegistryTest, DocumentCommandsAreGreyedWithoutADocument) {
  for (const CommandInfo& row : CommandRegistry())
    EXPECT_EQ(main_.commands().IsEnabled(row.id), row.document == DocumentUse::kAnyTime &&
                                                      row.id != cmd::kRepeat &&
                                                      !std::ranges::count(Windows31Tools(), row.id))
        << row.id;
}

}  // namespace
}  // namespace vix
