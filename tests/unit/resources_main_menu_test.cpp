/*
 * Checks the main menu tree: the top-level titles and their order, the positions other code
 * depends on, a hint for each popup, that the style and form tag popups offer only commands the
 * main menu also offers, and the key text in labels. The helpers walk MenuItem trees recursively.
 * An item with children is a popup, and a leaf that is not a separator carries a command.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "furniture/menu_hints.h"
#include "platform/command_ids.h"
#include "resources/main_menu.h"
#include "resources/tag_popup_menus.h"

namespace vix {
namespace {

// Recurses into every popup and inserts the command of each non-separator leaf. A popup's own
// command is never added, and the set merges duplicates.
void CollectCommands(const std::vector<MenuItem>& items, std::set<CommandId>& commands) {
  for (const MenuItem& item : items) {
    if (!item.children.empty())
      CollectCommands(item.children, commands);
    else if (!(item.flags & kMenuSeparator))
      commands.insert(item.command);
  }
}

// Pre-order: each popup is pushed before its nested popups. The pointers refer into the vector
// passed in, so they stay valid only while that vector does.
void CollectPopups(const std::vector<MenuItem>& items, std::vector<const MenuItem*>& popups) {
  for (const MenuItem& item : items)
    if (!item.children.empty()) {
      popups.push_back(&item);
      CollectPopups(item.children, popups);
    }
}

TEST(MainMenu, TopLevelMenusAndTheirAnchors) {
  const std::vector<MenuItem>& menu = MainMenu();
  const std::string titles[] = {"&Soubor", "E&ditace",  "&Vyhledávání", "&Entity",
                                "&Okno",   "&Nástroje", "&Rady",        "&Nápověda"};
  // ASSERT stops the test here if the counts differ, before the loop could index titles out of
  // range.
  ASSERT_EQ(menu.size(), std::size(titles));
  for (std::size_t i = 0; i < menu.size(); ++i) EXPECT_EQ(menu[i].text, titles[i]);
  // kWindowMenuPosition has to index the "&Okno" title, which is index 4 in titles.
  EXPECT_EQ(menu[kWindowMenuPosition].text, "&Okno");
  const std::vector<MenuItem>& file = menu[0].children;
  // The file menu's item count equals kRecentFilesPosition, so entries inserted at that position
  // come after every built-in item.
  ASSERT_EQ(file.size(), std::size_t{kRecentFilesPosition});
  EXPECT_EQ(file[11].command, 24340);
  // Index 6 is "&Rady" in titles, and its first child must be "&Tipy".
  EXPECT_EQ(menu[6].children.front().text, "&Tipy");
}

TEST(MainMenu, EveryPopupHasItsHint) {
  std::vector<const MenuItem*> popups;
  CollectPopups(MainMenu(), popups);
  for (const MenuItem* popup : popups) {
    const PopupHint hint = PopupHintFor(popup->children);
    // The one-item tips menu is the only popup without a hint.
    EXPECT_EQ(hint.beep, popup->text == "&Rady") << popup->text;
  }
  // Index 3 is the "&Entity" menu.
  EXPECT_EQ(PopupHintFor(MainMenu()[3].children).text, "HTML tagy...");
  EXPECT_EQ(PopupHintFor(MainMenu()[0].children).text,
            "Práce se soubory, otevírání a ukládání, konec...");
}

// Only one direction is checked: the main menu may offer commands that neither popup has.
TEST(MainMenu, TagPopupsRepeatMainMenuCommands) {
  std::set<CommandId> offered;
  CollectCommands(MainMenu(), offered);
  std::set<CommandId> in_popups;
  CollectCommands(StylesMenu().items, in_popups);
  CollectCommands(FormsMenu().items, in_popups);
  // Streaming the id names the command missing from the main menu.
  for (CommandId id : in_popups) EXPECT_TRUE(offered.count(id)) << id;
}

// Depth-first search that returns the first non-separator leaf carrying id, or nullptr. Popups are
// searched but never matched themselves.
const MenuItem* FindItem(const std::vector<MenuItem>& items, CommandId id) {
  for (const MenuItem& item : items) {
    if (!item.children.empty()) {
      if (const MenuItem* found = FindItem(item.children, id)) return found;
    } else if (item.command == id && !(item.flags & kMenuSeparator)) {
      return &item;
    }
  }
  return nullptr;
}

// The keys after the tab come from the accelerator table, written as the
// menu writes them, or from the edit control's own keys.
TEST(MainMenu, LabelsShowTheKeysOfTheirCommands) {
  struct Case {
    CommandId id;
    const char* label;
  } cases[] = {
      {cmd::kSave, "U&ložit\tCtrl+S"},
      {cmd::kSaveAsDos, "Uložit jako &DOS"},
      {cmd::kExit, "&Konec\tAlt+F4"},
      {cmd::kCzechKeyboard, "&Česká klávesnice\tCtrl+Alt+C"},
      {cmd::kHeader1, "Nadpis &1\tAlt+1"},
      {cmd::kCenteredHeader1, "Centrovaný nadpis 1"},
      {cmd::kTagLeft, "&Levá část tagu\tAlt+'<'"},
      {cmd::kEntityLt, "&&lt;\tCtrl+,"},
      {cmd::kEntityNbsp, "&&nbsp;\tAlt+mezerník"},
      {cmd::kLineBreak, "&Nový řádek\tCtrl+Enter"},
      {cmd::kCut, "&Vyříznout\tShift+Del"},
      {cmd::kDelete, "&Smazat\tDel"},
      {cmd::kRepeat, "Opakovat &poslední vkládání\tCtrl+R"},
  };
  for (const Case& c : cases) {
    const MenuItem* item = FindItem(MainMenu(), c.id);
    // ASSERT ends the test at the first missing command, before the null pointer could be
    // dereferenced.
    ASSERT_NE(item, nullptr) << c.id;
    EXPECT_EQ(item->text, c.label) << c.id;
  }
}

TEST(TagPopupMenus, StylesAndForms) {
  std::set<CommandId> styles, forms;
  CollectCommands(StylesMenu().items, styles);
  CollectCommands(FormsMenu().items, forms);
  EXPECT_EQ(styles, (std::set<CommandId>{539, 641, 642, 643, 644, 645, 646, 647, 648, 649, 661, 662,
                                         663, 664, 665}));
  EXPECT_EQ(forms, (std::set<CommandId>{651, 652, 653, 654, 655, 656, 657, 658, 659, 667}));
}

}  // namespace
}  // namespace vix
