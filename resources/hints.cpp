#include "resources/hints.h"

#include <algorithm>

#include "resources/command_registry.h"
#include "resources/sorted_table.h"

namespace vix {
namespace {

// Hints of numbers that are not commands, sorted by number: the open
// button's picture, the system tools group and the system menu.
constexpr Hint kOtherHints[] = {
    {502, "Otevření existujícího souboru (Ctrl+O)"},
    {674, "Nástroj systému Windows"},
    {61440, "Změna velikosti okna"},
    {61456, "Přesun okna"},
    {61472, "Minimalizace okna do podoby ikony"},
    {61488, "Maximalizace okna na celou plochu obrazovky"},
    {61536, "Konec aplikace"},
    {61728, "Obnovení okna do původní velikosti"},
    {61744, "Přepnutí do jiné aplikace"},
};
static_assert(StrictlyIncreasing(kOtherHints, &Hint::id));

}  // namespace

std::span<const Hint> OtherHints() { return kOtherHints; }

std::string_view HintText(std::uint16_t id) {
  if (const CommandInfo* command = FindCommand(id)) return command->hint;
  const auto* it = std::ranges::lower_bound(kOtherHints, id, {}, &Hint::id);
  return it != std::end(kOtherHints) && it->id == id ? it->text : std::string_view{};
}

}  // namespace vix
