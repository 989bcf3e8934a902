#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace vix {

// The program's string table: command hints by command id (resources/hints.h)
// and the tips from kFirstTip on. Empty when there is no string of that
// number.
std::string_view StringText(std::uint16_t id);

constexpr std::uint16_t kFirstTip = 2001;
// The tips in order: tip kFirstTip + i is Tips()[i].
std::span<const std::string_view> Tips();

}  // namespace vix
