/*
 * Builds the two tag menus opened from the side toolbars, "STYLES" and "FORMS". Each is a
 * function-local static returned by reference. Unlike the view's right-click menus, they are
 * placed from a corner of the frame rather than from the click point.
 */
#include "resources/tag_popup_menus.h"

#include "platform/command_ids.h"

namespace vix {
namespace {

// The same helper as the one in popup_menus.cpp. The anonymous namespace keeps each copy local to
// its file, so the two definitions do not clash at link time.
MenuItem Item(const char* text, CommandId command) { return {text, command, 0, {}}; }

}  // namespace

// Sixteen entries: nine items up to TT, then a separator (empty text, command 0, kMenuSeparator),
// then six more. Each text names its tag in parentheses, with its own mnemonic letter.
const PopupMenu& StylesMenu() {
  static const PopupMenu menu{"STYLES",
                              {Item("&Definice termínu (DFN)", cmd::kDefinition),
                               Item("&Zdůraznění (EM)", cmd::kEmphasis),
                               Item("&Citace díla (CITE)", cmd::kCitation),
                               Item("Zdrojový &kód (CODE)", cmd::kCode),
                               Item("Text z k&lávesnice (KBD)", cmd::kKeyboardText),
                               Item("&Ukázka výstupu (SAMP)", cmd::kSample),
                               Item("&Silné zdůraznění (STRONG)", cmd::kStrong),
                               Item("&Proměnná (VAR)", cmd::kVariable),
                               Item("&Neproporcionální písmo (TT)", cmd::kTeletype),
                               {"", 0, kMenuSeparator, {}},
                               Item("P&řeškrtnuté písmo (STRIKE)", cmd::kStrike),
                               Item("&Větší písmo (BIG)", cmd::kBig),
                               Item("&Menší písmo (SMALL)", cmd::kSmall),
                               Item("D&olní index (SUB)", cmd::kSubscript),
                               Item("&Horní index (SUP)", cmd::kSuperscript),
                               Item("&Blikající text (BLINK)", cmd::kBlink)},
                              // below the top toolbar, at the left edge
                              {PopupPlacement::Anchor::FrameTopLeft, 3, 71}};
  return menu;
}

// Ten command items with no separator and no submenu. Each item inserts one form tag or a form
// button.
const PopupMenu& FormsMenu() {
  static const PopupMenu menu{
      "FORMS",
      {Item("&Formulář (FORM)", cmd::kForm), Item("&Text...", cmd::kInputText),
       Item("&Heslo", cmd::kInputPassword), Item("&Zaškrtávací políčko", cmd::kInputCheckbox),
       Item("&Přepínač", cmd::kInputRadio), Item("&Odeslat", cmd::kSubmitButton),
       Item("&Vymazat", cmd::kResetButton), Item("Výběr ze &seznamu", cmd::kSelect),
       Item("Textové pole (TEXT&AREA)", cmd::kTextArea), Item("Tlačítko &zpět", cmd::kBackButton)},
      // right-aligned near the right toolbar's form button
      {PopupPlacement::Anchor::FrameTopRight, 53, 187}};
  return menu;
}

}  // namespace vix
