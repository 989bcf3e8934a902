#include "tools/file_text_matcher.h"

#include <algorithm>
#include <cstring>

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
  const std::size_t n = form.folded.size();
  form.shift.fill(static_cast<std::uint32_t>(n));
  for (std::size_t k = 0; k + 1 < n; ++k)
    form.shift[static_cast<unsigned char>(form.folded[k])] = static_cast<std::uint32_t>(n - 1 - k);
  return form;
}

// Horspool's search: the window's last byte decides how far it moves.
bool FileTextMatcher::FormIn(const Form& form, const unsigned char* bytes, std::size_t size) {
  const std::size_t n = form.folded.size();
  if (size < n) return false;
  const auto* text = reinterpret_cast<const unsigned char*>(form.folded.data());
  const unsigned char last = text[n - 1];
  for (std::size_t at = 0; at <= size - n;) {
    const unsigned char c = kUpper[bytes[at + n - 1]];
    if (c == last) {
      std::size_t k = 0;
      while (k + 1 < n && kUpper[bytes[at + k]] == text[k]) ++k;
      if (k + 1 == n) return true;
    }
    at += form.shift[c];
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
  std::size_t kept = 0;  // the tail of the last block, at the buffer's start
  for (;;) {
    const auto got = file.Read(buffer_.data() + kept, kBlockSize);
    if (!got || *got == 0) return false;
    const std::size_t filled = kept + *got;
    if (FoundIn(std::string_view(buffer_.data(), filled))) return true;
    kept = std::min(carry_, filled);
    std::memmove(buffer_.data(), buffer_.data() + filled - kept, kept);
  }
}

}  // namespace vix
