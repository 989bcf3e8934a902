#include "tools/file_text_matcher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/file_system.h"

namespace vix {
namespace {

// The upper-case form of each byte: a-z become A-Z, nothing else changes.
constexpr std::array<unsigned char, 256> kUpper = [] {
  std::array<unsigned char, 256> upper{};
  for (int c = 0; c < 256; ++c) upper[c] = static_cast<unsigned char>(c);
  for (int c = 'a'; c <= 'z'; ++c) upper[c] = static_cast<unsigned char>(c - 'a' + 'A');
  return upper;
}();

// The lower-case form of A-Z, for looking for both cases.
constexpr std::array<unsigned char, 256> kLower = [] {
  std::array<unsigned char, 256> lower{};
  for (int c = 0; c < 256; ++c) lower[c] = static_cast<unsigned char>(c);
  for (int c = 'A'; c <= 'Z'; ++c) lower[c] = static_cast<unsigned char>(c - 'A' + 'a');
  return lower;
}();

// Bytes of text and markup from the most common on; any other byte counts
// as rarer than all of them. The search looks for a text's rarest byte.
constexpr std::string_view kCommonBytes = " ETAOINSRHLDCUM<>\r\nFPGWY/=\"BVKXJQZ";

std::size_t Rarity(char folded) {
  const std::size_t rank = kCommonBytes.find(folded);
  return rank == std::string_view::npos ? kCommonBytes.size() : rank;
}

}  // namespace

FileTextMatcher::FileTextMatcher(const std::vector<std::string>& forms) {
  std::size_t longest = 0;
  for (const std::string& form : forms) {
    if (form.empty()) continue;
    forms_.push_back(MakeForm(form));
    longest = std::max(longest, form.size());
  }
  carry_ = longest > 0 ? longest - 1 : 0;
  buffer_.resize(carry_ + kBlockSize);
}

FileTextMatcher::Form FileTextMatcher::MakeForm(std::string_view bytes) {
  Form form;
  for (char c : bytes)
    form.folded.push_back(static_cast<char>(kUpper[static_cast<unsigned char>(c)]));
  for (std::size_t k = 1; k < form.folded.size(); ++k)
    if (Rarity(form.folded[k]) > Rarity(form.folded[form.rare_at])) form.rare_at = k;
  return form;
}

// Each place where the form's rarest byte stands, in either case, is found
// with memchr and checked; a letter's two cases are looked for side by side.
bool FileTextMatcher::FormIn(const Form& form, const unsigned char* bytes, std::size_t size) {
  const std::size_t n = form.folded.size();
  if (size < n) return false;
  const auto* text = reinterpret_cast<const unsigned char*>(form.folded.data());
  const unsigned char upper = text[form.rare_at];
  const unsigned char lower = kLower[upper];
  // Where the rare byte may stand, from `from` to `end`.
  const unsigned char* from = bytes + form.rare_at;
  const unsigned char* const end = bytes + size - (n - 1 - form.rare_at);
  const auto next = [&end](const unsigned char* at, unsigned char c) {
    const void* found = std::memchr(at, c, std::size_t(end - at));
    return found ? static_cast<const unsigned char*>(found) : end;
  };
  const unsigned char* next_upper = next(from, upper);
  const unsigned char* next_lower = lower == upper ? end : next(from, lower);
  while (next_upper != end || next_lower != end) {
    const unsigned char* at = std::min(next_upper, next_lower);
    const unsigned char* start = at - form.rare_at;
    std::size_t k = 0;
    while (k < n && kUpper[start[k]] == text[k]) ++k;
    if (k == n) return true;
    if (at == next_upper) next_upper = next(at + 1, upper);
    if (at == next_lower) next_lower = next(at + 1, lower);
  }
  return false;
}

bool FileTextMatcher::FoundIn(std::string_view bytes) const {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  return std::any_of(forms_.begin(), forms_.end(),
                     [&](const Form& form) { return FormIn(form, data, bytes.size()); });
}

bool FileTextMatcher::FoundIn(FileReader& file) {
  if (forms_.empty()) return false;
  // The size known at the start saves asking for the end of a small file.
  std::uintmax_t remaining = file.SizeAtOpen().value_or(UINTMAX_MAX);
  std::size_t kept = 0;  // the tail of the last block, at the buffer's start
  while (remaining > 0) {
    const auto got =
        file.Read(buffer_.data() + kept, std::min<std::uintmax_t>(kBlockSize, remaining));
    if (!got || *got == 0) return false;
    remaining -= std::min<std::uintmax_t>(*got, remaining);
    const std::size_t filled = kept + *got;
    if (FoundIn(std::string_view(buffer_.data(), filled))) return true;
    kept = std::min(carry_, filled);
    std::memmove(buffer_.data(), buffer_.data() + filled - kept, kept);
  }
  return false;
}

}  // namespace vix
