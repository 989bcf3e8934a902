/*
 * Keeps slots in the order they were focused, newest last; erasing before each push means a slot
 * appears at most once.
 */
#include "app/focus_history.h"

#include <algorithm>

#include "app/document_table.h"

namespace vix {

void FocusHistory::Focused(int slot) {
  std::erase(order_, slot);
  if (slot != DocumentTable::kNoDocument) order_.push_back(slot);
}

int FocusHistory::Closed(int slot) {
  std::erase(order_, slot);
  return order_.empty() ? DocumentTable::kNoDocument : order_.back();
}

}  // namespace vix
