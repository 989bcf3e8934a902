#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialog_template.h"

namespace vix {

class Platform;

// "FFRESDIAL": the hits of a file search in a drop-down list, the first
// one chosen; its caption counts them.
DialogTemplate FileSearchResultsDialog(std::size_t hits);

// Runs FFRESDIAL on the hits as the list shows them (cp1250 texts); OK
// returns the index of the hit chosen.
std::optional<std::size_t> ChooseFileSearchHit(Platform& platform,
                                               const std::vector<std::string>& rows);

}  // namespace vix
