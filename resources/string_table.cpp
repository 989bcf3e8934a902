#include "resources/string_table.h"

#include <array>

#include "resources/hints.h"

namespace vix {

extern const std::array<std::string_view, kLastTip - kFirstTip + 1> kTips;

std::string_view StringText(std::uint16_t id) {
  if (id >= kFirstTip && id <= kLastTip) return kTips[id - kFirstTip];
  return HintText(id);
}

}  // namespace vix
