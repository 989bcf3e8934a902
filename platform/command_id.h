#pragma once
#include <cstdint>

namespace vix {

// A command number from a menu item, an accelerator, a toolbar button or a
// command sent by the program itself.
using CommandId = std::uint16_t;

}  // namespace vix
