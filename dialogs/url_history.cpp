#include "dialogs/url_history.h"

#include <algorithm>

namespace vix {
namespace {

// The start entries; extend by adding lines (at most 30).
constexpr std::string_view kStartUrls[] = {
    "https://www.w3.org/TR/html4/",
    "https://validator.w3.org/",
    "https://curlie.org/",
};

char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Addresses are ASCII in practice, so folding ASCII letters is enough.
bool SameUrl(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

}  // namespace

std::array<std::string, kUrlHistorySize> UrlHistory::StartEntries() {
  std::array<std::string, kUrlHistorySize> entries;
  std::ranges::copy(kStartUrls, entries.begin());
  return entries;
}

void UrlHistory::RememberUrl(std::string_view url) {
  // The history keeps what its configuration field can hold.
  url = url.substr(0, kUrlField - 1);
  auto last_searched = entries.end() - 1;
  auto found = std::find_if(entries.begin(), last_searched,
                            [&](const std::string& e) { return SameUrl(e, url); });
  if (found == entries.begin()) return;
  // Entries before the match (or all but the last) move down one place.
  std::move_backward(entries.begin(), found, found + 1);
  entries.front() = std::string(url);
}

}  // namespace vix
