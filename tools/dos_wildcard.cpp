/*
 * Matches file names against DOS patterns and orders names for the lists. Both fold only the ASCII
 * letters A to Z, so every other byte compares exactly. MatchesDosPattern splits name and pattern
 * at their last full stops and runs Glob on each part.
 */
#include "tools/dos_wildcard.h"

#include <algorithm>
#include <cstddef>

namespace vix {
namespace {

// The length of the extension that a short name kept.
constexpr std::size_t kShortExtension = 3;

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Glob match with backtracking to the last `*`: linear in practice, never
// recursive, so no pattern makes it slow or deep.
bool Glob(std::string_view text, std::string_view pattern) {
  std::size_t t = 0, p = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      // Only the last star is remembered; a later mismatch retries the pattern after it against
      // the text one character further along.
      star = p++;
      resume = t;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(text[t]))) {
      ++p, ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

struct NameParts {
  std::string_view base, extension;
};

NameParts Split(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace

bool HasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

bool MatchesDosPattern(std::string_view name, std::string_view pattern) {
  if (pattern.find('.') == std::string_view::npos) return Glob(name, pattern);
  const NameParts n = Split(name), p = Split(pattern);
  if (!Glob(n.base, p.base)) return false;
  return Glob(n.extension, p.extension) ||
         (n.extension.size() > kShortExtension &&
          Glob(n.extension.substr(0, kShortExtension), p.extension));
}

bool ListsBefore(std::string_view a, std::string_view b) {
  const auto folded = [](char x, char y) { return FoldCase(x) < FoldCase(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded)) return false;
  // Reached only for names equal but for case; byte order puts "A" before "a", so such names still
  // get a fixed order.
  return a < b;
}

}  // namespace vix
