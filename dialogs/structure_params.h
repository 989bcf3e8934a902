#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform_types.h"

namespace vix {

// The five page colours of the document structure dialog, in record order.
enum class StructureColor { kBackground, kText, kLink, kVisitedLink, kActiveLink };
constexpr std::size_t kStructureColorCount = 5;

// Colour each button shows while its colour is not set.
constexpr std::array<Rgb, kStructureColorCount> kStructureDefaultColors = {
    MakeRgb(192, 192, 192), MakeRgb(0, 0, 0), MakeRgb(0, 0, 192), MakeRgb(192, 0, 0),
    MakeRgb(192, 0, 192)};

constexpr std::size_t kStructureTitleField = 41;
constexpr std::size_t kColorTextField = 9;  // "#" and six hex digits, NUL
constexpr std::size_t kStructurePictureField = 81;
constexpr int kStandardBaseFontSize = 3;

// Values of the document structure dialog: one program-wide record that
// keeps its last OK across runs. Texts are cp1250. A colour reaches the page
// only when its text is non-empty.
struct StructureParams {
  std::string title;
  std::int32_t base_font_size = kStandardBaseFontSize;
  std::array<Rgb, kStructureColorCount> colors = kStructureDefaultColors;
  std::array<std::string, kStructureColorCount> color_texts;  // empty: not set
  std::string background_picture;                             // URL relative to the document

  Rgb& Color(StructureColor which) { return colors[static_cast<std::size_t>(which)]; }
  std::string& ColorText(StructureColor which) {
    return color_texts[static_cast<std::size_t>(which)];
  }
  const std::string& ColorText(StructureColor which) const {
    return color_texts[static_cast<std::size_t>(which)];
  }
  bool operator==(const StructureParams&) const = default;
};

}  // namespace vix
