#include "authoring/font_command.h"

#include <array>
#include <string_view>

#include "authoring/insertion.h"
#include "editor/document_window.h"

namespace vix {
namespace {

struct StyleTag {
  bool FontParams::*ticked;
  std::string_view name;
};

// Innermost first: each tag wraps the ones before it.
constexpr std::array<StyleTag, 4> kStyles = {{
    {&FontParams::blink, "BLINK"},
    {&FontParams::underline, "U"},
    {&FontParams::italic, "I"},
    {&FontParams::bold, "B"},
}};

// "<NAME>" and "</NAME>".
std::size_t PairLength(std::string_view name) { return 2 * name.size() + 5; }

// Wraps the selection in `name` and selects the whole element, so that the
// next tag wraps it too. Returns the opening tag's length.
std::size_t WrapAndSelect(DocumentWindow* doc, std::string_view name) {
  const std::uint16_t s = doc->SelStart(), e = doc->SelEnd();
  WrapInTag(doc, name, 0);
  doc->SetSelection(s, static_cast<std::uint16_t>(e + PairLength(name)));
  return name.size() + 2;
}

}  // namespace

std::string FontAttributes(const FontParams& params) {
  std::string attributes;
  if (!params.size.empty()) attributes += " size=\"" + params.size + "\"";
  if (params.color_wanted && !params.color_text.empty())
    attributes += " color=" + params.color_text;
  if (params.wingdings) attributes += " face=\"Wingdings\"";
  return attributes;
}

bool WriteFont(DocumentWindow* doc, const FontParams& params) {
  if (!doc) return false;
  const std::string attributes = FontAttributes(params);
  std::size_t added = PairLength("FONT") + attributes.size();
  for (const StyleTag& style : kStyles)
    if (params.*style.ticked) added += PairLength(style.name);
  if (!RoomFor(*doc, added)) return false;
  std::size_t inner_tags = 0;
  for (const StyleTag& style : kStyles)
    if (params.*style.ticked) inner_tags += WrapAndSelect(doc, style.name);
  WrapInTag(doc, "FONT", 1);
  InsertLiteral(doc, attributes, 0);
  // Past the ">" of FONT and the opening style tags.
  const auto caret = static_cast<std::uint16_t>(doc->SelStart() + 1 + inner_tags);
  doc->SetSelection(caret, caret);
  return true;
}

bool InsertFont(DocumentWindow* doc, Platform& platform, ColorPicker& picker) {
  if (!doc) return false;
  FontParams params;
  if (!EditFont(platform, params, picker)) return false;
  return WriteFont(doc, params);
}

}  // namespace vix
