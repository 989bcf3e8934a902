#pragma once
#include <cstdint>
#include <string_view>

namespace vix {

// The program's string table: command hints by command id (resources/hints.h)
// and the tips 2001-2020. Empty when there is no string of that number.
std::string_view StringText(std::uint16_t id);

constexpr std::uint16_t kFirstTip = 2001;
constexpr std::uint16_t kLastTip = 2020;

}  // namespace vix
