/*
 * Checks the status bar's pixel layout: where the indicator panel's separators and letters go for
 * a given width, and which rectangle the progress bar covers for a given value.
 */
#include <gtest/gtest.h>

#include "furniture/status_panel.h"

namespace vix {
namespace {

TEST(StatusPanel, IndicatorPanelNeedsWidth) {
  // Somewhere between widths 199 and 240 the panel appears. At 240 only the position text fits,
  // with its separator 72 pixels from the right edge, just as 728 is at width 800.
  EXPECT_FALSE(LayoutIndicatorPanel(199, {}));
  const auto narrow = LayoutIndicatorPanel(240, {});
  ASSERT_TRUE(narrow);
  EXPECT_TRUE(narrow->letters.empty());
  EXPECT_EQ(narrow->position_text, (Point{168, 2}));
  EXPECT_EQ(narrow->separators, std::vector<int>{168});

  const auto wide = LayoutIndicatorPanel(800, {true, false, true});
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->separators, (std::vector<int>{688, 728}));
  ASSERT_EQ(wide->letters.size(), 3u);
  EXPECT_EQ(wide->letters[0].at, (Point{694, 2}));
  EXPECT_EQ(wide->letters[0].color, Rgb{0});
  // A true flag draws its letter black and a false one grey.
  EXPECT_EQ(wide->letters[1].color, MakeRgb(128, 128, 128));
  EXPECT_EQ(wide->letters[2].at, (Point{714, 2}));
  EXPECT_EQ(wide->letter_clip, (Rect{693, 2, 728, 19}));
}

TEST(StatusPanel, ProgressCoversColumnTwoToWidthMinusSix) {
  EXPECT_FALSE(ProgressBarRect(0, 408));
  EXPECT_EQ(ProgressBarRect(50, 408), (Rect{2, 0, 203, 19}));
  EXPECT_EQ(ProgressBarRect(100, 408), (Rect{2, 0, 403, 19}));
  EXPECT_EQ(ProgressBarRect(250, 408), ProgressBarRect(100, 408));
}

}  // namespace
}  // namespace vix
