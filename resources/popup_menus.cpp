#include "resources/popup_menus.h"

namespace vix {
namespace {

MenuItem Item(const char* text, CommandId command) { return {text, command, 0, {}}; }

// Both open centred on a point 80 pixels right of the click.
constexpr PopupPlacement kRightOfClick{PopupPlacement::Anchor::CursorCentred, 80, 0};

}  // namespace

const PopupMenu& EditMenu() {
  static const PopupMenu menu{
      "editmenu",
      {Item("&Další okno", 535), Item("Uložit a otevřít v &prohlížeči", 622),
       Item("Výběr &barvy", 103), Item("&Zpět", 24325), Item("&Vyříznout", 24320),
       Item("&Kopírovat", 24321), Item("V&lepit", 24322), Item("&Smazat", 24323),
       Item("&Najdi", 24326), Item("&Zaměň", 24327), Item("&Další", 24328),
       Item("&Jdi na řádek", 112)},
      kRightOfClick};
  return menu;
}

const PopupMenu& HotMenu() {
  static const PopupMenu menu{
      "hotmenu",
      {Item("&Tučné písmo", 601),
       Item("&Kurzíva", 602),
       Item("&Font...", 541),
       Item("&Odstavec", 506),
       Item("&Centrovat", 507),
       Item("&Nový řádek", 505),
       Item("&Vodorovná čára", 508),
       Item("&Reference...", 509),
       Item("O&brázek...", 510),
       {"&Speciální znaky",
        0,
        0,
        {Item("&&lt;", 551), Item("&&gt;", 552), Item("&&amp;", 553), Item("&&quot;", 554),
         Item("&&reg;", 533), Item("&&copy;", 542), Item("&&nbsp;", 555)}},
       Item("Opakovat &poslední vkládání", 599)},
      kRightOfClick};
  return menu;
}

}  // namespace vix
