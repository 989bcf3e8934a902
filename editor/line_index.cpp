#include "editor/line_index.h"

#include <algorithm>

namespace vix {
namespace {

bool IsBreakAt(std::u32string_view t, std::size_t i) {
  return i + 1 < t.size() && t[i] == '\r' && t[i + 1] == '\n';
}

}  // namespace

std::size_t LineIndex::BreaksBefore(std::size_t pos) const {
  return static_cast<std::size_t>(std::lower_bound(breaks_.begin(), breaks_.end(), pos) -
                                  breaks_.begin());
}

void LineIndex::AddBreaks(std::u32string_view text, std::size_t first, std::size_t last) {
  // The search stops at `last`: on a long line without a break it would
  // otherwise run to the end of the text at every edit.
  const std::u32string_view range = text.substr(0, last);
  std::vector<std::uint16_t> found;
  for (std::size_t i = range.find(U'\r', first); i != std::u32string_view::npos;
       i = range.find(U'\r', i + 1))
    if (IsBreakAt(text, i)) found.push_back(static_cast<std::uint16_t>(i));
  if (found.empty()) return;
  const auto at = breaks_.begin() + static_cast<std::ptrdiff_t>(BreaksBefore(first));
  breaks_.insert(at, found.begin(), found.end());
}

void LineIndex::Update(std::u32string_view text, std::size_t pos, std::size_t removed,
                       std::size_t inserted) {
  if (removed == 0 && inserted == 0) return;
  // A pair is touched when either of its characters changed: its CR lies
  // in [pos - 1, pos + count) with count the changed length on its side.
  const std::size_t first = pos == 0 ? 0 : pos - 1;
  const auto erase_from = breaks_.begin() + static_cast<std::ptrdiff_t>(BreaksBefore(first));
  const auto erase_to = breaks_.begin() + static_cast<std::ptrdiff_t>(BreaksBefore(pos + removed));
  const auto tail = breaks_.erase(erase_from, erase_to);
  const auto shift = static_cast<std::ptrdiff_t>(inserted) - static_cast<std::ptrdiff_t>(removed);
  for (auto it = tail; it != breaks_.end(); ++it) *it = static_cast<std::uint16_t>(*it + shift);
  AddBreaks(text, first, std::min(pos + inserted, text.size()));
}

}  // namespace vix
