#include "editor/caret_movement.h"

#include <algorithm>
#include <array>

#include "editor/document_window.h"

namespace vix {
namespace {

// The character at p, NUL at and beyond the end of the text.
char32_t At(std::u32string_view t, int p) {
  return p >= 0 && static_cast<std::size_t>(p) < t.size() ? t[p] : 0;
}

bool IsLineBreakAt(std::u32string_view t, int p) {
  return At(t, p) == '\r' && At(t, p + 1) == '\n';
}

std::uint16_t LineStartOf(const MoveContext& m) {
  return m.doc.GetLineStart(m.doc.GetLineFromPos(m.caret));
}

int Column(const MoveContext& m) { return m.caret - LineStartOf(m); }

// Column `column` of `line`, or that line's end; nothing when the line
// does not exist.
std::optional<std::uint16_t> AtColumn(const DocumentWindow& doc, int line, int column) {
  if (line < 0 || line >= doc.GetLineCount()) return std::nullopt;
  const auto n = static_cast<std::uint16_t>(line);
  return static_cast<std::uint16_t>(doc.GetLineStart(n) +
                                    std::min<int>(column, doc.GetLineLength(n)));
}

std::uint16_t Left(const MoveContext& m) {
  return m.caret > LineStartOf(m) ? m.caret - 1 : m.caret;
}

// Right stops at a line break and at the end of the text; other control
// characters (a TAB) are passed like letters.
std::uint16_t Right(const MoveContext& m) {
  const std::u32string_view t = m.doc.Characters();
  return m.caret < t.size() && !IsLineBreakAt(t, m.caret) ? m.caret + 1 : m.caret;
}

std::uint16_t Up(const MoveContext& m) {
  if (LineStartOf(m) <= 1) return m.caret;
  return *AtColumn(m.doc, m.doc.GetLineFromPos(m.caret) - 1, Column(m));
}

std::uint16_t Down(const MoveContext& m) {
  const int line = m.doc.GetLineFromPos(m.caret);
  const auto next = AtColumn(m.doc, line + 1, Column(m));
  const std::uint16_t next_start = m.doc.GetLineStart(static_cast<std::uint16_t>(line + 1));
  if (!next || next_start >= m.doc.GetTextLength())
    return m.doc.GetLineStart(static_cast<std::uint16_t>(m.doc.GetLineCount() - 1));
  return *next;
}

std::uint16_t Home(const MoveContext& m) { return LineStartOf(m); }

// A plain search: find_first_of looks each character up in its set, which
// on a line of 64,000 characters costs more than a key may.
std::uint16_t End(const MoveContext& m) {
  const std::u32string_view t = m.doc.Characters();
  const auto stop = std::find_if(t.begin() + m.caret, t.end(),
                                 [](char32_t c) { return c == U'\r' || c == U'\n'; });
  return static_cast<std::uint16_t>(stop - t.begin());
}

std::uint16_t PageUp(const MoveContext& m) {
  const int line = m.doc.GetLineFromPos(m.caret);
  if (line != m.top_line) return AtColumn(m.doc, m.top_line, Column(m)).value_or(0);
  if (line <= m.visible_lines - 1) return 0;
  return *AtColumn(m.doc, line - m.visible_lines, Column(m));
}

std::uint16_t PageDown(const MoveContext& m) {
  const int line = m.doc.GetLineFromPos(m.caret);
  const int bottom = m.top_line + m.visible_lines;
  const int count = m.doc.GetLineCount();
  const std::uint16_t end = m.doc.GetTextLength();
  if (line != bottom) return AtColumn(m.doc, bottom, Column(m)).value_or(end);
  if (line > count - m.visible_lines) return end;
  return AtColumn(m.doc, line + m.visible_lines, Column(m)).value_or(end);
}

std::uint16_t TextStart(const MoveContext&) { return 0; }
std::uint16_t TextEnd(const MoveContext& m) { return m.doc.GetTextLength(); }
std::uint16_t WordLeftOf(const MoveContext& m) { return WordLeft(m.doc.Characters(), m.caret); }
std::uint16_t WordRightOf(const MoveContext& m) { return WordRight(m.doc.Characters(), m.caret); }

struct Movement {
  EditKey key;
  std::uint16_t (*move)(const MoveContext&);
};

// The cursor keys without Ctrl, and with Ctrl. A key missing from a table
// does not move the caret.
constexpr std::array<Movement, 8> kPlainMoves{{{EditKey::Left, Left},
                                               {EditKey::Right, Right},
                                               {EditKey::Up, Up},
                                               {EditKey::Down, Down},
                                               {EditKey::Home, Home},
                                               {EditKey::End, End},
                                               {EditKey::PageUp, PageUp},
                                               {EditKey::PageDown, PageDown}}};
constexpr std::array<Movement, 6> kCtrlMoves{{{EditKey::Home, TextStart},
                                              {EditKey::PageUp, TextStart},
                                              {EditKey::End, TextEnd},
                                              {EditKey::PageDown, TextEnd},
                                              {EditKey::Left, WordLeftOf},
                                              {EditKey::Right, WordRightOf}}};

template <std::size_t N>
std::optional<std::uint16_t> Find(const std::array<Movement, N>& table, EditKey key,
                                  const MoveContext& m) {
  for (const Movement& row : table)
    if (row.key == key) return row.move(m);
  return std::nullopt;
}

// Characters that end a word going left, and going right.
bool EndsWordLeft(char32_t c) {
  return c == '\n' || c == '\r' || c == ' ' || c == '"' || c == '<' || c == '=' || c == '>';
}
bool EndsWordRight(char32_t c) {
  return c == '\r' || c == ' ' || c == '"' || c == '<' || c == '=' || c == '>';
}

}  // namespace

std::optional<std::uint16_t> MoveCaret(EditKey key, bool ctrl, const MoveContext& context) {
  return ctrl ? Find(kCtrlMoves, key, context) : Find(kPlainMoves, key, context);
}

bool IsCursorKey(EditKey key) {
  for (const Movement& row : kPlainMoves)
    if (row.key == key) return true;
  return false;
}

std::uint16_t WordLeft(std::u32string_view t, std::uint16_t caret) {
  int p = caret;
  if (p < 2) return caret;
  --p;
  while (p >= 1 && At(t, p) < 'A') --p;  // blanks and punctuation before the caret
  while (p >= 1 && !EndsWordLeft(At(t, p))) --p;
  if (p > 0 && At(t, p) != '\r') ++p;
  return static_cast<std::uint16_t>(p);
}

std::uint16_t WordRight(std::u32string_view t, std::uint16_t caret) {
  const int n = static_cast<int>(t.size());
  int p = caret;
  while (p + 1 < n && !EndsWordRight(At(t, p))) ++p;  // the rest of this word
  while (p + 1 < n && At(t, p) < 'A') ++p;            // blanks up to the next letter
  if (p + 1 >= n) p = n;
  return static_cast<std::uint16_t>(p);
}

}  // namespace vix
