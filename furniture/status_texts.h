#pragma once
#include <cstdint>
#include <string>

#include "editor/line_end_style.h"
#include "platform/platform_types.h"

namespace vix {

// "Formát souboru: DOS  12kB" for the status line.
std::string DocumentInfoText(LineEndStyle style, std::uint16_t text_length);
// Red above 60 kB, where the 64,000-character limit comes near; grey below.
Rgb DocumentInfoColor(std::uint16_t text_length);
// The caret position for the indicator panel, line and column from 0:
// right-aligned line number, "line:column", padded to 15 characters.
std::string CaretPositionText(std::uint16_t line, std::uint16_t column);

constexpr const char* kIdleText = "Vix vs 6.1";

}  // namespace vix
