/*
 * Builds the document view's two right-click menus, "editmenu" and "hotmenu". Each is a
 * function-local static that is built on the first call and then returned by reference, so every
 * caller shares one instance. Both menus open at kRightOfClick.
 */
#include "resources/popup_menus.h"

#include "platform/command_ids.h"

namespace vix {
namespace {

// A plain command item with no flags and no children. The text is copied into the item's
// std::string, so a string literal is enough.
MenuItem Item(const char* text, CommandId command) { return {text, command, 0, {}}; }

// Both open centred on a point 80 pixels right of the click.
constexpr PopupPlacement kRightOfClick{PopupPlacement::Anchor::CursorCentred, 80, 0};

}  // namespace

// Twelve command items with no separator and no submenu, shown in this order.
const PopupMenu& EditMenu() {
  static const PopupMenu menu{
      "editmenu",
      {Item("&Další okno", cmd::kNextWindow),
       Item("Uložit a otevřít v &prohlížeči", cmd::kSaveAndBrowse),
       Item("Výběr &barvy", cmd::kChooseColor), Item("&Zpět", cmd::kUndo),
       Item("&Vyříznout", cmd::kCut), Item("&Kopírovat", cmd::kCopy), Item("V&lepit", cmd::kPaste),
       Item("&Smazat", cmd::kDelete), Item("&Najdi", cmd::kFind), Item("&Zaměň", cmd::kReplace),
       Item("&Další", cmd::kFindNext), Item("&Jdi na řádek", cmd::kGoToLine)},
      kRightOfClick};
  return menu;
}

const PopupMenu& HotMenu() {
  // "&Speciální znaky" is a submenu entry: its own command and flags are 0 and its children are
  // the items. In the entity texts, "&&" stands for a literal ampersand rather than a mnemonic
  // mark, so each text shows the entity itself, such as &lt;.
  static const PopupMenu menu{"hotmenu",
                              {Item("&Tučné písmo", cmd::kBold),
                               Item("&Kurzíva", cmd::kItalic),
                               Item("&Font...", cmd::kFont),
                               Item("&Odstavec", cmd::kParagraph),
                               Item("&Centrovat", cmd::kCenter),
                               Item("&Nový řádek", cmd::kLineBreak),
                               Item("&Vodorovná čára", cmd::kRule),
                               Item("&Reference...", cmd::kLink),
                               Item("O&brázek...", cmd::kImage),
                               {"&Speciální znaky",
                                0,
                                0,
                                {Item("&&lt;", cmd::kEntityLt), Item("&&gt;", cmd::kEntityGt),
                                 Item("&&amp;", cmd::kEntityAmp), Item("&&quot;", cmd::kEntityQuot),
                                 Item("&&reg;", cmd::kEntityReg), Item("&&copy;", cmd::kEntityCopy),
                                 Item("&&nbsp;", cmd::kEntityNbsp)}},
                               Item("Opakovat &poslední vkládání", cmd::kRepeat)},
                              kRightOfClick};
  return menu;
}

}  // namespace vix
