/*
 * Chooses the colour role of each character in markup text with a small state machine. The machine
 * is fed one character at a time, together with its neighbours. Step updates the state and picks
 * the role, After closes the tag on ">", and ColourOf maps the role to a colour.
 */
#include "editor/tag_colouring.h"

namespace vix {

namespace {

// The TagColors field of each TagColour, in enumeration order.
constexpr Rgb TagColors::*kColourFields[] = {&TagColors::text,    &TagColors::tags,
                                             &TagColors::strings, &TagColors::numbers,
                                             &TagColors::comment, &TagColors::block};

}  // namespace

Rgb ColourOf(TagColour colour, const TagColors& colours) {
  return colours.*kColourFields[static_cast<int>(colour)];
}

bool IsNumberChar(char32_t c) {
  return c == '#' || c == '%' || c == '+' || c == '-' || (c >= '0' && c <= '9') ||
         (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

namespace {

// A sign, a percent or a digit starts a number only after a blank or "=".
bool StartsNumberAfter(char32_t c, char32_t prev) {
  const bool starter = c == '%' || c == '+' || c == '-' || (c >= '0' && c <= '9');
  return starter && (prev == ' ' || prev == '=');
}

}  // namespace

TagColour ColouringState::Step(char32_t c, char32_t next, char32_t prev) {
  // A "<" followed by a space does not open a tag, so "a < b" stays text. A new tag clears any
  // string or number state, and "<!" makes the whole tag a comment until ">".
  if (c == '<' && next != ' ') {
    in_tag = true;
    in_string = false;
    is_number = false;
    is_comment = next == '!';
  }
  if (in_tag && c == '"') in_string = !in_string;
  if (in_tag && !in_string && (c == '#' || StartsNumberAfter(c, prev))) is_number = true;
  // Any character that cannot continue a number ends it. In WIDTH=50, the 5 follows "=" and starts
  // a number, the 0 continues it, and a space ends it.
  if (!IsNumberChar(c)) is_number = false;

  if (!in_tag) return TagColour::Text;
  if (is_comment) return TagColour::Comment;
  if (in_string || c == '"') return TagColour::String;
  if (is_number) return TagColour::Number;
  return TagColour::Tag;
}

}  // namespace vix
