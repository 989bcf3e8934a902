#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace vix {

// Where the line breaks (CR LF pairs) of a text lie, kept in step with
// every change of the text so that line arithmetic costs a binary search
// rather than a scan. Positions are those of the CR.
//
// A text of at most 64,000 characters has at most 32,000 breaks: shifting
// the ones after an edit is a short vector move, cheaper in practice than
// a tree for the sizes involved.
class LineIndex {
 public:
  // `text` is the text after `removed` characters at `pos` became
  // `inserted` characters; call once per change.
  void Update(std::string_view text, std::size_t pos, std::size_t removed, std::size_t inserted);

  std::size_t BreakCount() const { return breaks_.size(); }
  // Position of the CR of break `n` (0-based); n < BreakCount().
  std::size_t Break(std::size_t n) const { return breaks_[n]; }
  // Breaks whose CR lies before `pos`.
  std::size_t BreaksBefore(std::size_t pos) const;

 private:
  // Adds the breaks whose CR lies in [first, last) of `text`, in order,
  // at the place of the breaks vector where they belong.
  void AddBreaks(std::string_view text, std::size_t first, std::size_t last);

  std::vector<std::uint16_t> breaks_;
};

}  // namespace vix
