#include "furniture/menu_hints.h"

#include <array>
#include <string_view>

#include "furniture/status_line.h"
#include "furniture/status_line_state.h"
#include "platform/platform.h"
#include "resources/string_table.h"

namespace vix {
namespace {

struct PopupEntry {
  CommandId first_item;
  std::string_view hint;
};

// Popups known by their first item; add a row for a new popup.
constexpr std::array<PopupEntry, 25> kPopupHints{{
    {24331, "Práce se soubory, otevírání a ukládání, konec..."},
    {24325, "Práce se schránkou, kopie a přemísťování textů..."},
    {24326, "Vyhledávání..."},
    {24336, "Práce s editovacími okny..."},
    {111, "Speciální nástroje..."},
    {109, "Nápověda a info o programu..."},
    {601, "Tagy pro definici textu..."},
    {641, "Tagy pro definici logických a fyzických stylů..."},
    {603, "Tagy pro definici hlaviček..."},
    {504, "Tagy pro formát textu..."},
    {505, "Zalamování řádek..."},
    {508, "Vodorovné čáry..."},
    {509, "Reference na další stránky, odkazy..."},
    {510, "Obrazy..."},
    {511, "Seznamy položek..."},
    {516, "Tabulky..."},
    {571, "Rámce..."},
    {651, "Formuláře..."},
    {652, "Vstupní položky formulářů..."},
    {542, "Speciální znaky:  <,>,\",&"},
    {114, "Operace s uživatelem definovanými tagy"},
    {721, "Meta instrukce a scripty..."},
    {538, "Čeština a převracení Z-Y..."},
    {671, "Nástroje systému Windows (některé dostupné jen v určitých verzích Windows)"},
    {61728, "Systémové menu..."},
}};

// The popup of all tag submenus is known by its size instead.
constexpr std::size_t kTagMenuItems = 17;

constexpr CommandId kFirstRecentFileHint = 200;
constexpr CommandId kLastRecentFileHint = 210;
// The user tags are 4000 + n for n from 1 to 100; the standard commands
// above them keep their own hints.
constexpr CommandId kFirstUserTag = 4000;
constexpr CommandId kLastUserTag = 4100;

}  // namespace

PopupHint PopupHintFor(CommandId first_item, std::size_t item_count) {
  for (const PopupEntry& entry : kPopupHints)
    if (entry.first_item == first_item) return {std::string(entry.hint)};
  if (item_count == kTagMenuItems) return {"HTML tagy..."};
  return {"", true};
}

PopupHint PopupHintFor(const std::vector<MenuItem>& items) {
  const bool first_is_command =
      !items.empty() && items.front().children.empty() && !(items.front().flags & kMenuSeparator);
  return PopupHintFor(first_is_command ? items.front().command : 0, items.size());
}

std::string ItemHint(CommandId id) {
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
  status_state_.Release();
}

void MenuHints::Show(const std::string& text) {
  status_.SetTextColor(0);
  status_.ShowText(text);
}

}  // namespace vix
