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

// A lone window fills the client; with others open, new windows cascade.
TEST(WindowPlacementTest, NewWindowsCascadeFourStepsThenStartAgain) {
  struct Case {
    int nth;
    WindowPlacement placement;
  } cases[] = {
      {1, {0, 0, 800, 600}},
      {2, {24, 24, 600, 450}},
      {4, {72, 72, 600, 450}},
      {5, {0, 0, 600, 450}},
  };
  for (const Case& c : cases) EXPECT_EQ(NewWindowPlacement(c.nth, 800, 600), c.placement) << c.nth;
}

// A smaller client: windows give up size where they stand, and move only to
// keep a usable size; a window that fits is left alone.
TEST(WindowPlacementTest, WindowsShrinkIntoASmallClient) {
  struct Case {
    WindowPlacement wanted;
    int client_width, client_height;
    WindowPlacement fitted;
  } cases[] = {
      {{72, 72, 600, 450}, 800, 600, {72, 72, 600, 450}},
      {{72, 48, 600, 450}, 500, 330, {72, 48, 428, 282}},
      {{0, 0, 932, 643}, 520, 300, {0, 0, 520, 300}},
      {{400, 250, 300, 200}, 520, 300, {280, 180, 240, 120}},
      {{-30, -10, 300, 200}, 520, 300, {0, 0, 300, 200}},
      {{50, 50, 300, 200}, 200, 100, {0, 0, 200, 100}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitInClient(c.wanted, c.client_width, c.client_height), c.fitted)
        << c.wanted.x << "," << c.wanted.y;
}

// Restored windows computed for the screen a client stands for fit it,
// less the cascade's steps.
TEST(WindowPlacementTest, RestoredWindowsFitTheClientTheyAreComputedFor) {
  const ScreenSize screen = ScreenAroundClient(600, 400);
  EXPECT_EQ(RestoredWindowPlacement(0, 1, screen.width, screen.work_height),
            (WindowPlacement{1, 1, 578, 378}));
  EXPECT_EQ(RestoredWindowPlacement(2, 3, screen.width, screen.work_height),
            (WindowPlacement{45, 45, 534, 334}));
}

}  // namespace
}  // namespace vix
