#pragma once

#include <optional>
#include <string>
#include <vector>

namespace autodisc {

// When the first argument names a Windows program that has Linux stand-ins (CDPLAYER), replaces
// it by the first stand-in found on PATH together with the stand-in's own arguments; the other
// arguments follow. Nothing when no stand-in is installed. Other programs come back unchanged.
std::optional<std::vector<std::string>> SubstituteWindowsProgram(
    std::vector<std::string> arguments);

}  // namespace autodisc
