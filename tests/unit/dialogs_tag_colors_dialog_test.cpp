/*
 * Tests the tag colours dialog. Its six colour buttons, 101 to 106, start unset and show the
 * current colours as their defaults. A picked colour is written back only on OK. The picker opens
 * on the shown colour and stores it as the first custom colour. Standard (3) brings back the
 * first-run colours. The fixture's Answer also keeps the values the dialog closed with in `seen`.
 */
#include <gtest/gtest.h>

#include "dialogs/tag_colors_dialog.h"
#include "fake_platform.h"

namespace vix {
namespace {

// Colours unlike the first-run ones, so a reset shows.
TagColors Custom() {
  // Each colour differs from the first-run colours, so any reset or stray write shows.
  return {.text = MakeRgb(1, 2, 3),
          .tags = MakeRgb(4, 5, 6),
          .strings = MakeRgb(7, 8, 9),
          .numbers = MakeRgb(10, 11, 12),
          .comment = MakeRgb(13, 14, 15),
          .block = MakeRgb(16, 17, 18)};
}

struct TagColorsDialogTest : testing::Test {
  test::FakePlatform platform;
  CustomColors custom = DefaultCustomColors();
  ColorPicker picker{custom};
  TagColors colors = Custom();
  DialogValues seen;  // the values as the dialog closed

  // Answers the dialog by clicking `clicks` in turn, then OK or Cancel.
  void Answer(std::vector<ControlId> clicks, bool ok) {
    platform.dialog_answer = [this, clicks, ok](const DialogTemplate& d, DialogValues& v) {
      EXPECT_EQ(d.name, "tagscol");
      for (ControlId id : clicks) d.on_click(v, id, platform);
      seen = v;
      return ok;
    };
  }
};

TEST_F(TagColorsDialogTest, ButtonsStartNotSetShowingTheCurrentColours) {
  DialogValues values = TagColorsToValues(colors);
  // No button is defined, and the defaults carry the current colours, so reading the values back
  // returns the colours unchanged.
  for (ControlId id = 101; id <= 106; ++id) EXPECT_FALSE(values[id].defined) << id;
  EXPECT_EQ(values[102].default_color, colors.tags);
  EXPECT_EQ(values[106].default_color, colors.block);
  EXPECT_EQ(TagColorsFromValues(values), colors);
}

TEST_F(TagColorsDialogTest, OkWithoutChangesKeepsTheColours) {
  Answer({}, true);
  EXPECT_TRUE(EditTagColors(platform, colors, picker));
  EXPECT_EQ(colors, Custom());
}

TEST_F(TagColorsDialogTest, PickedColourReachesItsFieldOnOkOnly) {
  // One red is queued for each of the two Edit calls below.
  platform.colors = {MakeRgb(255, 0, 0), MakeRgb(255, 0, 0)};
  Answer({103}, false);
  EXPECT_FALSE(EditTagColors(platform, colors, picker));
  EXPECT_EQ(colors, Custom());

  Answer({103}, true);
  EXPECT_TRUE(EditTagColors(platform, colors, picker));
  TagColors expected = Custom();
  expected.strings = MakeRgb(255, 0, 0);
  EXPECT_EQ(colors, expected);
}

TEST_F(TagColorsDialogTest, PickerOpensOnTheShownColourAlsoAsFirstCustomColour) {
  // A nullopt colour stands for a cancelled picker.
  platform.colors = {std::nullopt};
  Answer({105}, true);
  EXPECT_TRUE(EditTagColors(platform, colors, picker));
  ASSERT_EQ(platform.colors_offered.size(), 1u);
  EXPECT_EQ(platform.colors_offered[0], colors.comment);
  // The shown colour becomes the first custom colour even though the picker was cancelled.
  EXPECT_EQ(custom[0], colors.comment);
  EXPECT_EQ(colors, Custom());  // a cancelled picker changes nothing
}

TEST_F(TagColorsDialogTest, StandardPutsTheFirstRunColoursBackAsNotSet) {
  platform.colors = {MakeRgb(255, 0, 0)};
  // Button 101 picks red, then Standard undoes it: 101 is unset again and 102 shows blue, the
  // first-run tags colour.
  Answer({101, 3}, true);
  EXPECT_TRUE(EditTagColors(platform, colors, picker));
  EXPECT_EQ(colors, TagColors{});
  EXPECT_FALSE(seen[101].defined);
  EXPECT_EQ(seen[102].default_color, MakeRgb(0, 0, 255));
}

}  // namespace
}  // namespace vix
