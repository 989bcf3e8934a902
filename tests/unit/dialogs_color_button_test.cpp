/*
 * Tests the colour button. FaceOf chooses its fill, text colour and label. PickButtonColor and
 * PickColor run the platform colour dialog through a ColorPicker. FakePlatform answers from its
 * queued colors, where nullopt means cancel, and records each starting colour in colors_offered.
 */
#include <gtest/gtest.h>

#include "dialogs/color_button.h"
#include "fake_platform.h"

namespace vix {
namespace {

TEST(ColorButton, FaceShowsTheColourTextOrADashInBlackOrWhite) {
  // The text colour follows the channel sum: black from 385 up and white at 384 or below, as the
  // trailing sums show.
  constexpr Rgb kWhite = MakeRgb(255, 255, 255), kBlack = 0;
  struct Case {
    Rgb color;
    bool defined;
    ColorButtonFace face;
  } cases[] = {
      {kWhite, true, {kWhite, kBlack, "#ffffff"}},                                  // sum 765
      {MakeRgb(128, 128, 128), true, {MakeRgb(128, 128, 128), kWhite, "#808080"}},  // 384
      {MakeRgb(128, 128, 129), true, {MakeRgb(128, 128, 129), kBlack, "#808081"}},  // 385
      {MakeRgb(255, 128, 0), true, {MakeRgb(255, 128, 0), kWhite, "#ff8000"}},      // 383
      // Not defined: the default colour and "-".
      {kWhite, false, {MakeRgb(0, 0, 128), kWhite, "-"}},
  };
  for (const Case& c : cases) {
    // An undefined button fills with its default colour (0, 0, 128) and shows "-" whatever its
    // colour field holds.
    ControlValue button;
    button.color = c.color;
    button.default_color = MakeRgb(0, 0, 128);
    button.defined = c.defined;
    const ColorButtonFace face = FaceOf(button);
    EXPECT_EQ(face.fill, c.face.fill) << c.face.text;
    EXPECT_EQ(face.text_color, c.face.text_color) << c.face.text;
    EXPECT_EQ(face.text, c.face.text);
  }
}

struct ColorButtonPickTest : testing::Test {
  test::FakePlatform platform;
  // The picker is built on this custom colour list, and the tests see the offered colour written
  // into its first slot.
  CustomColors custom = DefaultCustomColors();
  ColorPicker picker{custom};
  ControlValue button;

  ColorButtonPickTest() {
    button.default_color = MakeRgb(0, 0, 255);
    // A last colour unlike any button colour shows whether a pick overwrote or restored it.
    picker.last_color = MakeRgb(1, 1, 1);
    picker.color_text = "#010101";
  }
};

TEST_F(ColorButtonPickTest, ConfirmedPickDefinesTheButtonWithItsText) {
  platform.colors = {MakeRgb(0xC0, 0xC0, 0xC0)};
  // The button is not defined, so the dialog starts on the default colour (0, 0, 255), which also
  // goes into custom[0].
  EXPECT_TRUE(PickButtonColor(button, platform, picker));
  EXPECT_EQ(platform.colors_offered, std::vector<Rgb>{MakeRgb(0, 0, 255)});  // the shown colour
  EXPECT_EQ(custom[0], MakeRgb(0, 0, 255));
  EXPECT_TRUE(button.defined);
  EXPECT_EQ(button.color, MakeRgb(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(button.text, "#c0c0c0");
  EXPECT_EQ(picker.last_color, MakeRgb(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(picker.color_text, "#c0c0c0");
}

TEST_F(ColorButtonPickTest, CancelLeavesTheButtonAndGivesThePickerItsLastColourBack) {
  button.color = MakeRgb(9, 9, 9);
  button.text = "#090909";
  button.defined = true;
  platform.colors = {std::nullopt};
  // A cancel returns false and leaves the button's text and the picker's last colour and text as
  // they were.
  EXPECT_FALSE(PickButtonColor(button, platform, picker));
  EXPECT_EQ(platform.colors_offered, std::vector<Rgb>{MakeRgb(9, 9, 9)});
  EXPECT_EQ(button.text, "#090909");
  EXPECT_EQ(picker.last_color, MakeRgb(1, 1, 1));
  EXPECT_EQ(picker.color_text, "#010101");
}

TEST_F(ColorButtonPickTest, PickColorStartsOnTheLastColourWithTheOfferedOneFirst) {
  platform.colors = {std::nullopt, MakeRgb(255, 128, 0)};
  // PickColor starts the dialog on the picker's last colour (1, 1, 1) but still puts the offered
  // colour into custom[0]. The first answer is a cancel, and the second confirms and updates the
  // last colour and its text.
  EXPECT_FALSE(PickColor(platform, picker, MakeRgb(5, 6, 7)));
  EXPECT_EQ(custom[0], MakeRgb(5, 6, 7));
  EXPECT_EQ(picker.color_text, "#010101");
  EXPECT_TRUE(PickColor(platform, picker, MakeRgb(5, 6, 7)));
  EXPECT_EQ(platform.colors_offered, (std::vector<Rgb>{MakeRgb(1, 1, 1), MakeRgb(1, 1, 1)}));
  EXPECT_EQ(picker.last_color, MakeRgb(255, 128, 0));
  EXPECT_EQ(picker.color_text, "#ff8000");
}

}  // namespace
}  // namespace vix
