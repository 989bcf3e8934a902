#pragma once
#include <algorithm>
#include <functional>

namespace vix {

// True when the keys of a table rise strictly from row to row: sorted for
// binary search and without repeats. Meant for static_assert on tables the
// compiler sizes.
template <typename Table, typename Key = std::identity>
constexpr bool StrictlyIncreasing(const Table& table, Key key = {}) {
  return std::ranges::adjacent_find(table, std::ranges::greater_equal{}, key) ==
         std::ranges::end(table);
}

}  // namespace vix
