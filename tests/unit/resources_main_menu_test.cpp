#include <gtest/gtest.h>

#include <set>
#include <string>

#include "furniture/menu_hints.h"
#include "resources/hints.h"
#include "resources/main_menu.h"
#include "resources/tag_popup_menus.h"

namespace vix {
namespace {

void CollectCommands(const std::vector<MenuItem>& items, std::set<CommandId>& commands) {
  for (const MenuItem& item : items) {
    if (!item.children.empty())
      CollectCommands(item.children, commands);
    else if (!(item.flags & kMenuSeparator))
      commands.insert(item.command);
  }
}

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
  ASSERT_EQ(menu.size(), std::size(titles));
  for (std::size_t i = 0; i < menu.size(); ++i) EXPECT_EQ(menu[i].text, titles[i]);
  EXPECT_EQ(menu[kWindowMenuPosition].text, "&Okno");
  const std::vector<MenuItem>& file = menu[0].children;
  ASSERT_EQ(file.size(), std::size_t{kRecentFilesPosition});
  EXPECT_EQ(file[11].command, 24340);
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
  EXPECT_EQ(PopupHintFor(MainMenu()[3].children).text, "HTML tagy...");
  EXPECT_EQ(PopupHintFor(MainMenu()[0].children).text,
            "Práce se soubory, otevírání a ukládání, konec...");
}

TEST(MainMenu, EveryHintedCommandIsOfferedSomewhere) {
  std::set<CommandId> offered;
  CollectCommands(MainMenu(), offered);
  std::set<CommandId> in_popups;
  CollectCommands(StylesMenu().items, in_popups);
  CollectCommands(FormsMenu().items, in_popups);
  for (CommandId id : in_popups) EXPECT_TRUE(offered.count(id)) << id;

  // Not menu items: the open button's picture, a number without a command,
  // the toolbar buttons of the two tag popups and the system menu.
  const std::set<CommandId> elsewhere{502,   674,   113,   696,   61440, 61456,
                                      61472, 61488, 61536, 61728, 61744};
  for (const Hint& hint : HintTable())
    EXPECT_TRUE(elsewhere.count(hint.id) || offered.count(hint.id)) << hint.id;
  for (CommandId id : offered) EXPECT_FALSE(HintText(id).empty()) << id;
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
