/*
 * Finds wrap breaks segment by segment: FindBreaks keeps the CR LF-delimited line it is in and the
 * last break, and a segment starts at the later of the two. Both overloads share it, and
 * WrapEditField inserts its breaks as CR LF.
 */
#include "editor/wrap_breaks.h"

#include <algorithm>

namespace vix {
namespace {

// Start of the line holding `pos`: after the last CR LF whose CR lies
// before it.
template <typename View>
std::size_t LineStartOf(View t, std::size_t pos) {
  constexpr typename View::value_type kBreak[] = {'\r', '\n', 0};
  pos = std::min(pos, t.size());
  // A position on the LF of a pair already belongs to the next line.
  if (pos >= 1 && pos < t.size() && t[pos - 1] == '\r' && t[pos] == '\n') return pos + 1;
  if (pos < 2) return 0;
  const std::size_t pair = t.rfind(kBreak, pos - 2);
  return pair == View::npos ? 0 : pair + 2;
}

template <typename View>
std::size_t LineEndFrom(View t, std::size_t start) {
  constexpr typename View::value_type kBreak[] = {'\r', '\n', 0};
  const std::size_t pair = t.find(kBreak, start);
  return pair == View::npos ? t.size() : pair;
}

template <typename View>
std::vector<std::size_t> FindBreaks(View text, std::size_t from, std::size_t caret,
                                    std::size_t width, std::size_t max_breaks) {
  std::vector<std::size_t> breaks;
  // After a break, the rest of the line is a line of its own.
  std::size_t last_break = 0;
  // The text line being wrapped; found again only when `from` leaves it.
  std::size_t line_start = 0, line_end = 0;
  bool have_line = false;
  while (from <= caret && breaks.size() < max_breaks) {
    if (!have_line || from > line_end) {
      line_start = LineStartOf(text, from);
      line_end = LineEndFrom(text, line_start);
      have_line = true;
    }
    from = std::max(line_start, last_break);
    // Stop once the caret is within width columns of the segment start.
    if (from + width >= caret) break;
    const std::size_t length = line_end - from;
    if (length <= width) {
      // The segment fits; width + 2 steps past its CR LF and skips only lines shorter than width.
      from += width + 2;
      continue;
    }
    // length > width keeps from + width inside the line; width 60 and a blank at column 55 give a
    // break at from + 55.
    std::size_t k = width;
    while (k >= 1 && text[from + k] != ' ') --k;
    // A blank only at column 0 or 1, or none, ends all wrapping.
    if (k < 2) break;
    from += k;
    last_break = from;
    breaks.push_back(from);
  }
  return breaks;
}

}  // namespace

std::vector<std::size_t> FindWrapBreaks(std::string_view text, std::size_t from, std::size_t caret,
                                        std::size_t width, std::size_t max_breaks) {
  return FindBreaks(text, from, caret, width, max_breaks);
}

std::vector<std::size_t> FindWrapBreaks(std::u32string_view text, std::size_t from,
                                        std::size_t caret, std::size_t width,
                                        std::size_t max_breaks) {
  return FindBreaks(text, from, caret, width, max_breaks);
}

void WrapEditField(std::string& text, std::size_t& caret, std::size_t capacity) {
  // Each break adds two characters, so half the room.
  const std::size_t room = capacity > text.size() ? (capacity - text.size()) / 2 : 0;
  const std::vector<std::size_t> breaks =
      FindWrapBreaks(text, 0, caret, kEditFieldWrapColumns, room);
  // Inserted back to front so earlier positions hold; all breaks lie before the caret, moving it
  // two per break.
  for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) text.insert(*it, "\r\n");
  caret += 2 * breaks.size();
}

}  // namespace vix
