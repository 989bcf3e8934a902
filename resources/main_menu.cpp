#include "resources/main_menu.h"

namespace vix {
namespace {

MenuItem Item(const char* text, CommandId command) { return {text, command, 0, {}}; }
MenuItem Separator() { return {"", 0, kMenuSeparator, {}}; }
MenuItem Popup(const char* text, std::vector<MenuItem> items) {
  return {text, 0, 0, std::move(items)};
}

MenuItem FileMenu() {
  return Popup(
      "&Soubor",
      {Item("&Nový\tCtrl+N", 24331), Item("&Otevřít\tCtrl+O", 24332),
       Item("U&ložit\tCtrl+S", 24333), Item("Uložit jako &DOS", 24334),
       Item("Uložit jako &Unix", 534), Item("Uložit &vše", 536), Item("&Změna typu DOS/UNIX", 106),
       Separator(), Item("&Export do TXT", 110), Item("Uložit a otevřít v &prohlížeči\tF12", 622),
       Separator(), Item("&Konec\tAlt+F4", 24340)});
}

MenuItem EditMenu() {
  return Popup("E&ditace",
               {Item("&Zpět\tAlt+Backspace", 24325), Separator(),
                Item("&Vyříznout\tShift+Del", 24320), Item("&Kopírovat\tCtrl+Ins", 24321),
                Item("V&lepit\tShift+Ins", 24322), Item("&Smazat\tDel", 24323), Separator(),
                Item("Výmaz &tagu pod kurzorem\tCtrl+D", 697), Separator(),
                Popup("Če&ština", {Item("&Česká klávesnice\tCtrl+Alt+C", 538),
                                   Item("&Záměna Z-Y\tCtrl+Alt+X", 537)})});
}

MenuItem SearchMenu() {
  return Popup("&Vyhledávání",
               {Item("&Najdi\tCtrl+F", 24326), Item("&Zaměň", 24327), Item("&Další\tF3", 24328),
                Separator(), Item("&Jdi na řádek", 112)});
}

MenuItem TextTags() {
  return Popup("&Text", {Item("&Tučné písmo\tCtrl+B", 601), Item("&Kurzíva\tCtrl+I", 602),
                         Item("&Neproporcionální písmo", 649), Item("&Font...", 541), Separator(),
                         Item("&Přeškrtnuté písmo", 661), Item("&Větší písmo", 662),
                         Item("&Menší písmo", 663), Item("&Dolní index", 664),
                         Item("&Horní index", 665), Item("&Blikající text", 539)});
}

MenuItem StyleTags() {
  return Popup("&Logické styly",
               {Item("&Definice termínu", 641), Item("&Zdůraznění", 642), Item("&Citace díla", 643),
                Item("Zdrojový &kód", 644), Item("Text z &klávesnice", 645),
                Item("&Ukázka výstupu", 646), Item("&Silné zdůraznění", 647),
                Item("&Proměnná", 648), Item("&Neproporcionální písmo", 649)});
}

MenuItem HeaderTags() {
  return Popup(
      "&Nadpisy",
      {Item("Nadpis &1\tAlt+1", 603), Item("Nadpis &2\tAlt+2", 604), Item("Nadpis &3\tAlt+3", 605),
       Item("Nadpis &4\tAlt+4", 606), Item("Nadpis &5\tAlt+5", 607), Item("Nadpis &6\tAlt+6", 608),
       Separator(), Item("Centrovaný nadpis 1", 803), Item("Centrovaný nadpis 2", 804),
       Item("Centrovaný nadpis 3", 805), Item("Centrovaný nadpis 4", 806),
       Item("Centrovaný nadpis 5", 807), Item("Centrovaný nadpis 6", 808)});
}

MenuItem FormatTags() {
  return Popup("&Formát textu", {Item("&Základní struktura dokumentu...", 504),
                                 Item("Struktura s &rámci...", 559),
                                 Separator(),
                                 Item("&Odstavec\tCtrl+P", 506),
                                 Item("Odstavec se &zarovnáním...", 666),
                                 Item("&Blok se zarovnáním...", 520),
                                 Item("&Centrovat", 507),
                                 Item("C&itace", 525),
                                 Item("&Předformátovaný text", 526),
                                 Item("&Adresa", 523),
                                 Item("&Komentář", 524),
                                 Item("Bez &zalamování", 556),
                                 Separator(),
                                 Item("Základní &velikost písma", 558),
                                 Item("Kořenové &URL", 669),
                                 Item("Cílové &okno odkazů", 668),
                                 Item("Zvuk na &pozadí", 587),
                                 Separator(),
                                 Item("&Levá část tagu\tAlt+'<'", 527),
                                 Item("P&ravá část tagu\tAlt+'>'", 528)});
}

MenuItem BreakTags() {
  return Popup("&Zalamování řádek",
               {Item("&Nový řádek\tCtrl+Enter", 505), Item("Nový řádek pod &obrázek", 529),
                Item("&Možné zalomení", 557)});
}

MenuItem RuleTags() {
  return Popup("&Vodorovné čáry", {Item("&Vodorovná čára\tCtrl+H", 508),
                                   Item("&Centrovaná čára", 562), Item("Čára &bez stínu", 561)});
}

MenuItem LinkTags() {
  return Popup("&Reference", {Item("&Reference...", 509), Item("&Kotva", 522), Item("&E-mail", 531),
                              Item("Reference &obrázkem", 532)});
}

MenuItem PictureTags() {
  return Popup("O&brazy", {Item("&Obrázek...", 510), Item("&Klikací mapa...", 530),
                           Item("&Počítadlo přístupů", 634)});
}

MenuItem ListTags() {
  return Popup("&Seznamy",
               {Item("&Definiční seznam", 511), Item("Definovaný &termín", 514),
                Item("&Popis termínu", 521), Separator(), Item("&Nečíslovaný seznam...", 512),
                Item("Čís&lovaný seznam...", 513), Item("Položka &seznamu", 515)});
}

MenuItem TableTags() {
  return Popup("T&abulky",
               {Item("Vytvořit &tabulku...", 516), Item("Tabulka dle &parametrů...", 578),
                Item("&Import dat z DBF...", 563), Separator(), Item("Řá&dek", 517),
                Item("Buňka &záhlaví", 518), Item("&Buňka", 519), Item("&Nadpis tabulky", 586),
                Separator(), Item("Řádek se &zarovnáním", 581), Item("Záhlaví se za&rovnáním", 582),
                Item("Buňka se zarovnáním", 583), Item("Záhlaví přes &více polí", 584),
                Item("Buňka přes více &polí", 585)});
}

MenuItem FrameTags() {
  return Popup("Rá&mce", {Item("&Sada rámců", 571), Item("&Vnořené rámce", 575),
                          Item("&Rámec", 572), Item("Rámec s &cílem", 574),
                          Item("Rámec se &všemi parametry", 576), Item("&Bez rámců", 573)});
}

MenuItem FormTags() {
  return Popup("F&ormuláře",
               {Item("&Formulář", 651), Item("&Výběr ze seznamu", 658), Item("&Textové pole", 659),
                Item("&Odeslat", 656), Item("V&ymazat", 657), Item("&Zpět", 667)});
}

MenuItem InputTags() {
  return Popup("Vst&upní položky", {Item("&Text...", 652), Item("&Heslo", 653),
                                    Item("&Zaškrtávací políčko", 654), Item("&Přepínač", 655)});
}

MenuItem SpecialCharacters() {
  return Popup(
      "S&peciální znaky",
      {Item("&&copy;", 542), Item("&&reg;", 533), Item("&&lt;\tCtrl+,", 551),
       Item("&&gt;\tCtrl+.", 552), Item("&&amp;", 553), Item("&&quot;\tCtrl+'", 554),
       Item("&&nbsp;\tAlt+mezerník", 555), Separator(), Item("&&brvbar;", 741),
       Item("&&sect;", 742), Item("&&laquo;", 743), Item("&&raquo;", 744), Item("&&not;", 745),
       Item("&&deg;", 746), Item("&&plusmn;", 747), Item("&&micro;", 748), Item("&&middot;", 749),
       Item("&&times;", 750), Item("&&divide;", 751)});
}

MenuItem UserTags() {
  return Popup(
      "Uživa&telské tagy",
      {Item("&Výběr tagu", 114), Item("&Otevření souboru s tagy", 115), Item("&Nový soubor", 116)});
}

MenuItem MetaAndScript() {
  return Popup("Meta && script",
               {Item("&Meta instrukce pro přechod", 721), Item("&Prázdný script", 731), Separator(),
                Item("Tlačítko &zpět s rozloučením", 732), Item("&Hodiny", 733),
                Item("&Datum", 734), Item("&Běžící text", 735), Item("&Odkaz s popisem", 737),
                Item("Odkaz měnícím se &obrázkem", 738), Item("&Potvrzovací dialog", 739),
                Item("&Tlačítko jako odkaz", 740), Item("Pozdrav podle &času", 760), Separator(),
                Item("&Nápověda k JavaScriptu", 736)});
}

// Seventeen items: the status line knows this menu by its size.
MenuItem EntityMenu() {
  return Popup("&Entity", {TextTags(), StyleTags(), HeaderTags(), FormatTags(), BreakTags(),
                           RuleTags(), LinkTags(), PictureTags(), ListTags(), TableTags(),
                           FrameTags(), FormTags(), InputTags(), SpecialCharacters(), UserTags(),
                           MetaAndScript(), Item("Opakovat &poslední vkládání\tCtrl+R", 599)});
}

MenuItem WindowMenu() {
  return Popup("&Okno", {Item("&Vedle sebe", 24336), Item("&Kaskáda", 24337),
                         Item("&Uspořádat ikony", 24335), Item("&Zavřít vše", 24338),
                         Item("&Další okno\tF6", 535)});
}

MenuItem SystemTools() {
  return Popup("&Systémové nástroje", {Item("Defragmentace", 671),
                                       Item("Kontrola disku", 672),
                                       Item("Monitorování systému", 673),
                                       Item("Správce úloh", 675),
                                       Item("Prohlídka Win95", 676),
                                       Item("Kalkulačka", 677),
                                       Item("Mapa znaků", 678),
                                       Item("Poznámkový blok", 679),
                                       Item("Skupina Control", 680),
                                       Item("Správce programů", 681),
                                       Item("Správce souborů", 682),
                                       Item("Průzkumník", 683),
                                       Item("Write", 684),
                                       Item("Přehrávač CD", 686),
                                       Item("Drive Space", 687),
                                       Item("PaintBrush", 688),
                                       Item("Kalendář", 689),
                                       Item("Kartičky (databanka)", 690),
                                       Item("Schránka", 691),
                                       Item("Pif editor", 692),
                                       Item("Zobrazovač klávesnice", 693),
                                       Separator(),
                                       Item("Konec Windows", 685)});
}

MenuItem ToolsMenu() {
  return Popup("&Nástroje", {Item("&Kontrola dokumentu", 111), Item("Výběr &barvy\tAlt+`", 103),
                             Item("&Hledání souborů", 670), Item("&Informace", 540), Separator(),
                             Item("&Volitelné parametry", 107), Item("&Barvy editoru", 120),
                             Item("&Cesta k prohlížeči...", 104), Item("&Přiřazení .HTM", 695),
                             Separator(), SystemTools()});
}

MenuItem HelpMenu() {
  return Popup("&Nápověda", {Item("&Nápověda\tF1", 109), Item("Nápověda k termínu\tCtrl+F1", 102),
                             Item("&FAQ", 118), Item("&Dokumentace", 101), Separator(),
                             Item("&O programu", 501)});
}

}  // namespace

const std::vector<MenuItem>& MainMenu() {
  static const std::vector<MenuItem> menu{FileMenu(),
                                          EditMenu(),
                                          SearchMenu(),
                                          EntityMenu(),
                                          WindowMenu(),
                                          ToolsMenu(),
                                          Popup("&Rady", {Item("&Tipy", 105)}),
                                          HelpMenu()};
  return menu;
}

}  // namespace vix
