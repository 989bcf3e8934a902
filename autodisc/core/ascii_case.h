#pragma once

#include <string_view>

namespace autodisc {

// Disc file names and autorun keys compare like DOS names: ASCII letters without regard to case,
// every other byte exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);

}  // namespace autodisc
