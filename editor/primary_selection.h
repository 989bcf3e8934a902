#pragma once
#include <cstdint>
#include <optional>

namespace vix {

class DocumentWindow;

// Offers what the user selects in a document to other programs as the
// desktop's primary selection (select here, middle-click there), once for
// each selection. An empty selection offers nothing and leaves the last
// offer standing, as X programs do; the clipboard is never touched.
class PrimarySelectionOffer {
 public:
  // After the user's input: offers the selection of `doc` (nullptr: no
  // document has the focus) unless it is empty or offered already.
  void Update(const DocumentWindow* doc);
  // `doc` goes away; another document may come to its address.
  void Forget(const DocumentWindow& doc);

 private:
  struct Offered {
    const DocumentWindow* doc = nullptr;
    std::uint64_t revision = 0;
    std::uint16_t start = 0, end = 0;
    bool operator==(const Offered&) const = default;
  };
  std::optional<Offered> offered_;
};

}  // namespace vix
