#pragma once
#include <cstdint>

namespace vix {

// How automatic wrapping breaks the lines of an edit: whether it breaks
// them at all, and the columns a line may have. The view showing the
// document decides both.
struct LineWrap {
  bool on = false;
  std::uint16_t columns = 80;
};

}  // namespace vix
