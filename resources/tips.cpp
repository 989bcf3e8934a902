/*
 * Holds the tip texts that StringText serves from number kFirstTip on. Tips() hands out the whole
 * array as a span, so the tip count comes from the array itself and no separate length has to be
 * kept in step.
 */
#include <string_view>

#include "resources/string_table.h"

namespace vix {

namespace {

// Each tip completes the question "Tip: Víte, že ...?". To add one, append
// it; its number follows the last.
constexpr std::string_view kTips[] = {
    "Ctrl+R zopakuje poslední vložený tag",
    "tlačítko panelu se Shiftem nebo pravým tlačítkem myši vloží rozšířenou variantu tagu",
    "Ctrl+D smaže tag pod kurzorem i s jeho párovým tagem",
    "F12 uloží všechny dokumenty a zobrazí aktivní stránku v prohlížeči",
    "Alt+1 až Alt+6 otevře nadpis a Alt+0 jej zase uzavře",
    "dokument lze uložit s konci řádek DOS i UNIX",
    "kontrola dokumentu najde chybně vnořené a neuzavřené tagy",
    "rozměry obrázku GIF a JPEG se doplní do tagu IMG samy",
    "F6 přepíná mezi otevřenými dokumenty",
    "Ctrl+Alt+C zapne českou klávesnici a Ctrl+Alt+X záměnu Z a Y",
    "editor si pamatuje otevřená okna i s pozicí kurzoru až do příštího spuštění",
    "z označených řádek lze jedním příkazem vytvořit seznam nebo tabulku",
    "F3 zopakuje poslední hledání nebo nahrazování",
    "Ctrl+Y smaže celou řádku a Ctrl+T slovo za kurzorem",
    "dokument lze exportovat jako čistý text bez tagů",
    "tabulku databáze dBase lze vložit do stránky jako tabulku HTML",
    "vlastní tagy si můžete nadefinovat v souboru uživatelských tagů",
    "výběr barvy vloží do schránky její zápis ve tvaru #rrggbb",
    "historie odkazů si pamatuje třicet naposledy použitých adres",
    "Ctrl+F1 zobrazí nápovědu k tagu pod kurzorem",
};

}  // namespace

// The span's size comes from the array's type. With twenty tips and kFirstTip at 2001, the tips
// are numbers 2001 to 2020, and StringText(2021) falls through to HintText.
std::span<const std::string_view> Tips() { return kTips; }

}  // namespace vix
