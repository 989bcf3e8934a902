#include "resources/tag_popup_menus.h"

namespace vix {
namespace {

MenuItem Item(const char* text, CommandId command) { return {text, command, 0, {}}; }

}  // namespace

const PopupMenu& StylesMenu() {
  static const PopupMenu menu{"STYLES",
                              {Item("&Definice termínu (DFN)", 641),
                               Item("&Zdůraznění (EM)", 642),
                               Item("&Citace díla (CITE)", 643),
                               Item("Zdrojový &kód (CODE)", 644),
                               Item("Text z k&lávesnice (KBD)", 645),
                               Item("&Ukázka výstupu (SAMP)", 646),
                               Item("&Silné zdůraznění (STRONG)", 647),
                               Item("&Proměnná (VAR)", 648),
                               Item("&Neproporcionální písmo (TT)", 649),
                               {"", 0, kMenuSeparator, {}},
                               Item("P&řeškrtnuté písmo (STRIKE)", 661),
                               Item("&Větší písmo (BIG)", 662),
                               Item("&Menší písmo (SMALL)", 663),
                               Item("D&olní index (SUB)", 664),
                               Item("&Horní index (SUP)", 665),
                               Item("&Blikající text (BLINK)", 539)},
                              // below the top toolbar, at the left edge
                              {PopupPlacement::Anchor::FrameTopLeft, 3, 71}};
  return menu;
}

const PopupMenu& FormsMenu() {
  static const PopupMenu menu{
      "FORMS",
      {Item("&Formulář (FORM)", 651), Item("&Text...", 652), Item("&Heslo", 653),
       Item("&Zaškrtávací políčko", 654), Item("&Přepínač", 655), Item("&Odeslat", 656),
       Item("&Vymazat", 657), Item("Výběr ze &seznamu", 658), Item("Textové pole (TEXT&AREA)", 659),
       Item("Tlačítko &zpět", 667)},
      // right-aligned near the right toolbar's form button
      {PopupPlacement::Anchor::FrameTopRight, 53, 187}};
  return menu;
}

}  // namespace vix
