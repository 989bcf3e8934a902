/*
 * Builds the attribute text of table rows and cells from the alignment, wrapping and colour
 * settings.
 */
#include "authoring/cell_attributes.h"

#include <array>

namespace vix {
namespace {

// Indexed by the alignment enums; the first entry is HTML's default.
constexpr std::array<const char*, 3> kHorizontalText = {"", " ALIGN=right", " ALIGN=center"};
constexpr std::array<const char*, 4> kVerticalText = {"", " VALIGN=top", " VALIGN=bottom",
                                                      " VALIGN=baseline"};

}  // namespace

std::string CellAttributeText(const CellParams& params) {
  // at() throws std::out_of_range for an enum value outside the table (for example a vertical
  // value of 4) instead of reading past its end.
  std::string text = kHorizontalText.at(static_cast<std::size_t>(params.horizontal));
  text += kVerticalText.at(static_cast<std::size_t>(params.vertical));
  if (params.no_wrap) text += " NOWRAP";
  return text;
}

std::string CellBackgroundText(const CellParams& params) {
  return params.color_text.empty() ? std::string() : " BGCOLOR=" + params.color_text;
}

}  // namespace vix
