#pragma once
#include <cstdint>

#include "dialogs/app_settings.h"

namespace vix {

// The six roles a character can be drawn in, in the order of TagColors.
enum class TagColour : std::uint8_t { Text, Tag, String, Number, Comment, Block };

Rgb ColourOf(TagColour colour, const TagColors& colours);

// The markup state carried from character to character while a text is
// scanned for colouring. It starts all false at the first scanned character,
// so markup opened before the scan start is coloured as text.
struct ColouringState {
  bool in_tag = false;
  bool in_string = false;
  bool is_number = false;
  bool is_comment = false;

  // No neighbour: the character starts or ends a line (or the text).
  static constexpr char32_t kNone = 0xFFFFFFFF;

  // Updates the flags for `c` and returns the colour it is drawn in when
  // unselected and colouring is on. `next` and `prev` are characters or
  // kNone.
  TagColour Step(char32_t c, char32_t next, char32_t prev);
  // Called after `c` has been drawn: a ">" closes the tag.
  void After(char32_t c) {
    if (c == '>') in_tag = false;
  }
};

// Characters that continue a number or colour value once it has started.
bool IsNumberChar(char32_t c);

}  // namespace vix
