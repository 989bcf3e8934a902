#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/editor_state.h"

namespace vix {

class DocumentWindow;

// What a movement key needs besides the document: the caret and the lines
// in view.
struct MoveContext {
  const DocumentWindow& doc;
  std::uint16_t caret;
  int top_line;
  int visible_lines;
};

// The caret position a cursor key leads to, with or without Ctrl; nothing
// for keys that do not move the caret.
std::optional<std::uint16_t> MoveCaret(EditKey key, bool ctrl, const MoveContext& context);

// PgUp, PgDn, End, Home and the four arrows.
bool IsCursorKey(EditKey key);

// Word movement: the first character of the previous word, and the first
// letter of the next word.
std::uint16_t WordLeft(std::u32string_view text, std::uint16_t p);
std::uint16_t WordRight(std::u32string_view text, std::uint16_t p);

}  // namespace vix
