/*
 * Case-insensitive comparisons that fold only A to Z to lower case; the prefix and suffix tests
 * check the length first, then compare just that slice with EqualsIgnoringCase.
 */
#include "core/ascii_case.h"

#include <algorithm>

namespace autodisc {

namespace {

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Sequences of different lengths compare unequal.
  return std::ranges::equal(a, b, {}, FoldCase, FoldCase);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         EqualsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace autodisc
