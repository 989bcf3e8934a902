#include "tools/dbf_fault.h"

#include <array>

namespace vix {
namespace {

// Indexed by DbfFault; a new fault adds its message here in enum order.
constexpr std::array<std::string_view, 9> kMessages = {
    "Soubor DBF se nepodařilo otevřít",
    "Chyba při čtení souboru FPT",
    "Chyba při čtení souboru DBF",
    "Tabulka neobsahuje žádné záznamy",
    "Soubor FPT je vyžadován a neexistuje",
    "Chybná struktura souboru DBF",
    "Chybná struktura souboru FPT nebo DBF",
    "Chybná struktura souboru FPT",
    "Volání GetDBFRec s neplatným parametrem (interní chyba)",
};
static_assert(kMessages.size() == static_cast<std::size_t>(DbfFault::kBadRecordNumber) + 1);

}  // namespace

std::string_view DbfFaultMessage(DbfFault fault) {
  return kMessages.at(static_cast<std::size_t>(fault));
}

}  // namespace vix
