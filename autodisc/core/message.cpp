#include "core/message.h"

#include <array>
#include <cstddef>

namespace autodisc {

namespace {

// Indexed by Message; a new message needs its enumerator and its text in the same place here.
constexpr std::array<std::string_view, 9> kTexts = {
    "Ovladač pro mechaniku CD-ROM se v systému nenachází!",
    "Jednotka není připravena",
    "CD mechanika nenalezena",
    "Program se nepodařilo spustit",
    "Požadovaná položka v AUTORUN.INF chybí",
    "Tento disk AUTORUN nepodporuje.",
    "Jednotka není připravena.",
    "Toto CD je hudební a Vaše verze Windows přehrávání hudebních CD nepodporuje!",
    "Toto CD je hudební. CDPLAYER se nepodařilo spustit.",
};

static_assert(kTexts.size() == static_cast<std::size_t>(Message::CdPlayerFailed) + 1);

}  // namespace

std::string_view MessageText(Message message) { return kTexts[static_cast<std::size_t>(message)]; }

}  // namespace autodisc
