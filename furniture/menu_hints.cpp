/*
 * Chooses status-line hints for the main window's menus and shows them. A popup is matched by its
 * first item's command in a table, then by the tag-menu size. An item is matched by the
 * recent-file and user-tag ranges before falling back to the string table. MenuHints writes each
 * hint and keeps the open and tracking flags the timer tick reads.
 */
#include "furniture/menu_hints.h"

#include <string_view>

#include "furniture/status_line.h"
#include "furniture/status_line_state.h"
#include "platform/command_ids.h"
#include "platform/platform.h"
#include "resources/string_table.h"

namespace vix {
namespace {

struct PopupEntry {
  CommandId first_item;
  std::string_view hint;
};

// Popups known by their first item; add a row for a new popup.
constexpr PopupEntry kPopupHints[] = {
    {cmd::kNew, "Práce se soubory, otevírání a ukládání, konec..."},
    {cmd::kUndo, "Práce se schránkou, kopie a přemísťování textů..."},
    {cmd::kFind, "Vyhledávání..."},
    {cmd::kTile, "Práce s editovacími okny..."},
    {cmd::kCheckDocument, "Speciální nástroje..."},
    {cmd::kHelpContents, "Nápověda a info o programu..."},
    {cmd::kBold, "Tagy pro definici textu..."},
    {cmd::kDefinition, "Tagy pro definici logických a fyzických stylů..."},
    {cmd::kHeader1, "Tagy pro definici hlaviček..."},
    {cmd::kBasicStructure, "Tagy pro formát textu..."},
    {cmd::kLineBreak, "Zalamování řádek..."},
    {cmd::kRule, "Vodorovné čáry..."},
    {cmd::kLink, "Reference na další stránky, odkazy..."},
    {cmd::kImage, "Obrazy..."},
    {cmd::kDefinitionList, "Seznamy položek..."},
    {cmd::kTable, "Tabulky..."},
    {cmd::kFrameset, "Rámce..."},
    {cmd::kForm, "Formuláře..."},
    {cmd::kInputText, "Vstupní položky formulářů..."},
    {cmd::kEntityCopy, "Speciální znaky:  <,>,\",&"},
    {cmd::kUserTagChoice, "Operace s uživatelem definovanými tagy"},
    {cmd::kMetaRefresh, "Meta instrukce a scripty..."},
    {cmd::kCzechKeyboard, "Čeština a převracení Z-Y..."},
    {cmd::kDefragmenter,
     "Nástroje systému Windows (některé dostupné jen v určitých verzích Windows)"},
    {61728, "Systémové menu..."},
};

// The popup of all tag submenus is known by its size instead.
constexpr std::size_t kTagMenuItems = 17;

constexpr CommandId kFirstRecentFileHint = 200;
constexpr CommandId kLastRecentFileHint = 210;
// The user tags are 4000 + n for n from 1 to 100; the standard commands
// above them keep their own hints.
constexpr CommandId kFirstUserTag = 4000;
constexpr CommandId kLastUserTag = 4100;

}  // namespace

// The table is checked before the size, so a listed popup gets its own hint even with 17 items. An
// unmatched popup gets an empty text and a beep.
PopupHint PopupHintFor(CommandId first_item, std::size_t item_count) {
  for (const PopupEntry& entry : kPopupHints)
    if (entry.first_item == first_item) return {std::string(entry.hint)};
  if (item_count == kTagMenuItems) return {"HTML tagy..."};
  return {"", true};
}

PopupHint PopupHintFor(const std::vector<MenuItem>& items) {
  // A submenu or separator in first place has no command of its own, so 0 is passed. An empty list
  // also passes 0, with size 0.
  const bool first_is_command =
      !items.empty() && items.front().children.empty() && !(items.front().flags & kMenuSeparator);
  return PopupHintFor(first_is_command ? items.front().command : 0, items.size());
}

std::string ItemHint(CommandId id) {
  // Both ranges include their bounds: 200 through 210 and 4000 through 4100. Any other id takes
  // its hint from the string table.
  if (id >= kFirstRecentFileHint && id <= kLastRecentFileHint)
    return "Otevření již dříve editovaného souboru...";
  if (id >= kFirstUserTag && id <= kLastUserTag)
    return "Vyberte uživatelský tag, který se má vložit...";
  return std::string(StringText(id));
}

MenuHints::MenuHints(StatusLine& status, Platform& platform, StatusLineState& status_state)
    : status_(status), platform_(platform), status_state_(status_state) {}

void MenuHints::PopupSelected(CommandId first_item, std::size_t item_count) {
  ShowPopup(PopupHintFor(first_item, item_count));
}

void MenuHints::PopupSelected(const std::vector<MenuItem>& items) {
  ShowPopup(PopupHintFor(items));
}

void MenuHints::ShowPopup(const PopupHint& hint) {
  // Selecting anything sets both flags. Only MenuClosed clears tracking; ClearMenuOpen leaves it
  // set.
  menu_open_ = tracking_ = true;
  if (hint.beep) platform_.Beep();
  Show(hint.text);
}

void MenuHints::ItemSelected(CommandId id) {
  menu_open_ = tracking_ = true;
  Show(ItemHint(id));
}

void MenuHints::MenuClosed() {
  menu_open_ = tracking_ = false;
  // Ending the hold means the timer tick no longer keeps the current text.
  status_state_.Release();
}

void MenuHints::Show(const std::string& text) {
  // The status line falls back to black after each text, so the colour is set before every hint.
  status_.SetTextColor(0);
  status_.ShowText(text);
}

}  // namespace vix
