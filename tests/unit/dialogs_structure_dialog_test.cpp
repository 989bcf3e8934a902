/*
 * Tests the document structure dialog: the round trip of StructureParams through DialogValues, the
 * Standard button's reset, the 1 to 8 range of the base font size, the colour buttons and the
 * background picture button. The fixture's Answer checks the dialog's name and caption, clicks the
 * given controls, applies an optional edit, and lets OK succeed only when CheckRanges finds
 * nothing. The colour buttons are 101 to 105.
 */
#include <gtest/gtest.h>

#include "dialogs/structure_dialog.h"
#include "fake_platform.h"

namespace vix {
namespace {

constexpr ControlId kTitle = 106, kBaseFont = 107, kPicture = 108, kStandard = 3;

// Sets the title, font size, picture and two colours together with their texts, so a round trip or
// a reset has something to show.
StructureParams Filled() {
  StructureParams p;
  p.title = "Moje str\xE1nka";
  p.base_font_size = 5;
  p.Color(StructureColor::kBackground) = MakeRgb(0x12, 0x34, 0x56);
  p.ColorText(StructureColor::kBackground) = "#123456";
  p.Color(StructureColor::kActiveLink) = MakeRgb(0xff, 0, 0x80);
  p.ColorText(StructureColor::kActiveLink) = "#ff0080";
  p.background_picture = "img/back.gif";
  return p;
}

struct StructureDialogTest : testing::Test {
  test::FakePlatform platform;
  CustomColors custom = DefaultCustomColors();
  ColorPicker picker{custom};
  StructureParams params = Filled();
  std::string picture_url = "obr/a.gif";
  int pictures_chosen = 0;
  // Counts its calls and returns picture_url, so a test can make it give back an empty name.
  ImageUrlChooser choose = [this] {
    ++pictures_chosen;
    return picture_url;
  };

  // Answers the dialog by clicking `clicks` in turn, then OK or Cancel; OK
  // is refused as the range check refuses it.
  void Answer(std::vector<ControlId> clicks, bool ok,
              std::function<void(DialogValues&)> edit = nullptr) {
    // Everything is captured by value because the callback outlives this call.
    platform.dialog_answer = [=, this](const DialogTemplate& d, DialogValues& v) {
      EXPECT_EQ(d.name, "StructDial");
      EXPECT_EQ(d.caption, "Struktura dokumentu");
      for (ControlId id : clicks) d.on_click(v, id, platform);
      if (edit) edit(v);
      // CheckRanges returns an optional refusal, and an empty one lets OK through.
      return ok && !CheckRanges(d, v);
    };
  }
  bool Edit() { return EditStructure(platform, params, choose, picker); }
};

TEST_F(StructureDialogTest, RecordRoundTripsAndUnsetButtonsShowTheirDefaults) {
  DialogValues values = StructureToValues(params);
  EXPECT_EQ(values.Text(kTitle), "Moje str\xE1nka");
  EXPECT_EQ(values.Text(kBaseFont), "5");
  // The background button (101) is defined because Filled set that colour; button 103 was never
  // set.
  EXPECT_TRUE(values[101].defined);
  EXPECT_FALSE(values[103].defined);
  // These are the default colours of buttons 101 to 105 in order. Button 102 is unset, so it shows
  // its default.
  const Rgb defaults[] = {MakeRgb(192, 192, 192), MakeRgb(0, 0, 0), MakeRgb(0, 0, 192),
                          MakeRgb(192, 0, 0), MakeRgb(192, 0, 192)};
  for (ControlId id = 101; id <= 105; ++id) EXPECT_EQ(values[id].default_color, defaults[id - 101]);
  EXPECT_EQ(values[102].color, defaults[1]);
  EXPECT_TRUE(values[kPicture].defined);
  EXPECT_EQ(StructureFromValues(values), params);
}

TEST_F(StructureDialogTest, StandardClearsEverythingAndOkYieldsTheFreshRecord) {
  Answer({kStandard}, true);
  EXPECT_TRUE(Edit());
  // Standard followed by OK gives a default record, with base font size 3 and every colour text
  // empty.
  EXPECT_EQ(params, StructureParams{});
  EXPECT_EQ(params.base_font_size, 3);
  for (const std::string& text : params.color_texts) EXPECT_EQ(text, "");
}

TEST_F(StructureDialogTest, CancelKeepsTheRecord) {
  // Standard and the picture click both happen, but Cancel throws them away.
  Answer({kStandard, kPicture}, false);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(params, Filled());
}

TEST_F(StructureDialogTest, BaseFontSizeMustLieBetweenOneAndEight) {
  const DialogTemplate d = StructureDialog(choose, picker);
  // 0 and 9 lie outside 1 to 8. Empty text and -1 are refused as well, each with the same field
  // and message.
  for (const char* text : {"0", "9", "", "-1"}) {
    DialogValues v = StructureToValues(params);
    v.SetText(kBaseFont, text);
    const auto refusal = CheckRanges(d, v);
    ASSERT_TRUE(refusal) << text;
    EXPECT_EQ(refusal->id, kBaseFont);
    EXPECT_EQ(refusal->message, "Hodnota není v intervalu od 1 do 8.");
  }
  DialogValues v = StructureToValues(params);
  v.SetText(kBaseFont, "8");
  EXPECT_FALSE(CheckRanges(d, v));
}

TEST_F(StructureDialogTest, PickedColoursGetLowerCaseTextsInTheirOwnFields) {
  // The queued colours are used in order: the first by button 104, the second by 105.
  platform.colors = {MakeRgb(0xAB, 0xCD, 0xEF), MakeRgb(1, 2, 3)};
  Answer({104, 105}, true);
  EXPECT_TRUE(Edit());
  // Button 104 sets the visited link colour and 105 the active link colour. Each text is the
  // colour in lower-case hex.
  EXPECT_EQ(params.ColorText(StructureColor::kVisitedLink), "#abcdef");
  EXPECT_EQ(params.Color(StructureColor::kVisitedLink), MakeRgb(0xAB, 0xCD, 0xEF));
  EXPECT_EQ(params.ColorText(StructureColor::kActiveLink), "#010203");
  // The second picker opened on the active link colour that Filled had stored.
  EXPECT_EQ(platform.colors_offered[1], MakeRgb(0xff, 0, 0x80));  // the shown colour
}

TEST_F(StructureDialogTest, ThePictureButtonChoosesTheUrlAndARightClickClearsIt) {
  Answer({kPicture}, true);
  EXPECT_TRUE(Edit());
  EXPECT_EQ(pictures_chosen, 1);
  EXPECT_EQ(params.background_picture, "obr/a.gif");

  picture_url.clear();  // the user gave up: the name stays
  Answer({kPicture}, true);
  EXPECT_TRUE(Edit());
  EXPECT_EQ(params.background_picture, "obr/a.gif");

  // A right click clears the picture button, and OK then stores an empty name.
  Answer({}, true, [](DialogValues& v) { ClearByRightClick(v[kPicture]); });
  EXPECT_TRUE(Edit());
  EXPECT_EQ(params.background_picture, "");
}

}  // namespace
}  // namespace vix
