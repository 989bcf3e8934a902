/*
 * Resolves a string number: a tip by its offset from kFirstTip, and any other number through
 * HintText.
 */
#include "resources/string_table.h"

#include "resources/hints.h"

namespace vix {

std::string_view StringText(std::uint16_t id) {
  if (id >= kFirstTip && id - kFirstTip < static_cast<int>(Tips().size()))
    return Tips()[id - kFirstTip];
  return HintText(id);
}

}  // namespace vix
