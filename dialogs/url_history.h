#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vix {

constexpr std::size_t kUrlHistorySize = 30;
constexpr std::size_t kUrlField = 101;  // 100 characters and the NUL

// Addresses used in links, most recent first, kept across runs; the link
// dialog offers the non-empty ones. Texts are cp1250.
struct UrlHistory {
  std::array<std::string, kUrlHistorySize> entries = StartEntries();

  // Puts `url` at the front. An address already among the first 29 entries
  // (compared without regard to case) moves there; a new one pushes out the
  // last entry. An address that is already first stays as it is written.
  // An address longer than 100 characters is kept cut to 100.
  void RememberUrl(std::string_view url);

  bool operator==(const UrlHistory&) const = default;

 private:
  // Three addresses offered before any link was written.
  static std::array<std::string, kUrlHistorySize> StartEntries();
};

}  // namespace vix
