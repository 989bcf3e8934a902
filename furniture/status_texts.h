#pragma once
#include <cstdint>
#include <string>

#include "editor/line_end_style.h"
#include "editor/text_encoding.h"
#include "platform/platform_types.h"

namespace vix {

// "Formát souboru: DOS  12kB" for the status line; a UTF-8 document says so
// after its line-end style ("DOS UTF-8"), cp1250 being every document's
// encoding unless it says otherwise.
std::string DocumentInfoText(LineEndStyle style, TextEncoding encoding, std::uint16_t text_length);
// Red above 60 kB, where the 64,000-character limit comes near; grey below.
Rgb DocumentInfoColor(std::uint16_t text_length);
// The caret position for the indicator panel, line and column from 0:
// right-aligned line number, "line:column", padded to 15 characters.
std::string CaretPositionText(std::uint16_t line, std::uint16_t column);

constexpr const char* kIdleText = "Vix vs 6.1";

}  // namespace vix
