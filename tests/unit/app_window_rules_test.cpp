#include <gtest/gtest.h>

#include "app/document_table.h"
#include "app/focus_history.h"
#include "app/window_placement.h"

namespace vix {
namespace {

constexpr int kNone = DocumentTable::kNoDocument;

// Closing hands the focus to the window that had it most recently before,
// whatever the slot numbers; refocusing a window moves it to the front.
TEST(FocusHistoryTest, AClosedWindowHandsTheFocusBackInTheOrderItWasTaken) {
  FocusHistory history;
  for (int slot : {0, 1, 2, 0, kNone, 3}) history.Focused(slot);
  struct Step {
    int closed;
    int next;
  } steps[] = {{3, 0}, {0, 2}, {1, 2}, {2, kNone}};
  for (const Step& s : steps) EXPECT_EQ(history.Closed(s.closed), s.next) << s.closed;
}

TEST(WindowPlacementTest, NewWindowsCascadeFourStepsThenStartAgain) {
  struct Case {
    int nth;
    WindowPlacement placement;
  } cases[] = {
      {1, {0, 0, 600, 450}},
      {2, {24, 24, 600, 450}},
      {4, {72, 72, 600, 450}},
      {5, {0, 0, 600, 450}},
  };
  for (const Case& c : cases) EXPECT_EQ(NewWindowPlacement(c.nth, 800, 600), c.placement) << c.nth;
}

}  // namespace
}  // namespace vix
