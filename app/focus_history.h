#pragma once
#include <vector>

namespace vix {

// The document windows in the order they last had the focus, as an MDI
// client keeps them. Both front ends report every activation through
// MainWindow::SetFocusSlot and leave the choice after a close to this rule:
// the window focused most recently before gets the focus.
class FocusHistory {
 public:
  // `slot` got the focus; DocumentTable::kNoDocument is not recorded.
  void Focused(int slot);
  // The window of `slot` is gone. Returns the slot to focus when no window
  // holds the focus now, or DocumentTable::kNoDocument when none is left.
  int Closed(int slot);

 private:
  std::vector<int> order_;  // most recently focused last
};

}  // namespace vix
