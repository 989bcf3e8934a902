/*
 * Formats the status line's document texts: format and size, the size's colour, and the caret
 * position.
 */
#include "furniture/status_texts.h"

namespace vix {

std::string DocumentInfoText(LineEndStyle style, TextEncoding encoding, std::uint16_t text_length) {
  return std::string("Formát souboru: ") + (style == LineEndStyle::Dos ? "DOS" : "UNIX") +
         (encoding == TextEncoding::Utf8 ? " UTF-8" : "") + "  " +
         std::to_string(text_length / 1000) + "kB";
}

Rgb DocumentInfoColor(std::uint16_t text_length) {
  // Kilobytes are whole: 60,999 characters is 60 and stays grey, while 61,000 turns red.
  return text_length / 1000 > 60 ? MakeRgb(255, 0, 0) : MakeRgb(128, 128, 128);
}

std::string CaretPositionText(std::uint16_t line, std::uint16_t column) {
  std::string text = " ";
  text += line <= 8 ? "     " : line <= 98 ? "   " : " ";
  text += std::to_string(line + 1) + ":" + std::to_string(column + 1) + "   ";
  while (text.size() < 15) text += ' ';
  return text;
}

}  // namespace vix
