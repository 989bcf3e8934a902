/*
 * Tests the link, image and font dialogs. The link dialog fills combo 101 from the URL history and
 * sets the target through buttons 103 and 104. The image dialog asks about the picture's size when
 * picture field 101 changes, and opens with its numeric fields empty. The font dialog enables OK
 * and colour button 142 according to which boxes are on, and maps the first size radio that is on
 * to a size attribute.
 */
#include <gtest/gtest.h>

#include "dialogs/font_dialog.h"
#include "dialogs/image_dialog.h"
#include "dialogs/link_dialog.h"
#include "fake_platform.h"

namespace vix {
namespace {

TEST(LinkDialog, OffersTheHistoryAndSetsTheTarget) {
  UrlHistory history;
  history.entries = {"a.htm", "", "c.htm"};
  DialogValues values = LinkToValues({}, history);
  EXPECT_EQ(values.Text(101), "a.htm");
  // The empty history entry is left out of the list; the field opens on the first entry.
  EXPECT_EQ(values[101].items, (std::vector<std::string>{"a.htm", "c.htm"}));
  test::FakePlatform platform;
  // Button 103 sets the target to "_top" and 104 clears it.
  LinkDialog().on_click(values, 103, platform);
  EXPECT_EQ(LinkFromValues(values).target, "_top");
  LinkDialog().on_click(values, 104, platform);
  EXPECT_EQ(LinkFromValues(values).target, "");
}

// The size question after the picture changed: Yes takes the size of the
// picture examined last, when there is a picture and a size.
TEST(ImageDialog, OffersThePicturesSize) {
  const struct {
    std::pair<int, int> last_size;
    const char* picture;
    MessageAnswer answer;
    const char* width;
    const char* height;
  } cases[] = {
      {{120, 60}, "a.gif", MessageAnswer::Yes, "120", "60"},
      {{120, 60}, "a.gif", MessageAnswer::No, "7", "8"},
      {{120, 60}, "", MessageAnswer::Yes, "", ""},  // a cleared picture
      {{120, 0}, "a.gif", MessageAnswer::Yes, "", ""},
  };
  for (const auto& c : cases) {
    test::FakePlatform platform;
    platform.answers = {c.answer};
    // The second callback reports the size of the picture examined last; the dialog sends its
    // question through this platform.
    const ImagePicture picture = {[] { return std::string(); }, [&] { return c.last_size; }};
    const DialogTemplate dialog = ImageDialog(platform, picture);
    DialogValues values = ImageToValues({});
    values.SetText(102, "7");
    values.SetText(103, "8");
    values.SetText(101, c.picture);
    // The question comes even for a cleared picture. Yes copies the size only when a picture is
    // named and both dimensions are non-zero; otherwise Yes clears 102 and 103, while No keeps 7
    // and 8.
    dialog.on_change(values, 101);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(platform.messages[0].caption, "Vkládání obrázku");
    EXPECT_EQ(values.Text(102), c.width);
    EXPECT_EQ(values.Text(103), c.height);
  }
}

TEST(ImageDialog, OpensEmptyAndReadsBack) {
  ImageParams params;
  params.width = 5;  // numbers never show when the dialog opens
  params.align = ImageAlign::kBaseline;
  params.alt = "alt";
  params.picture = "p.gif";
  DialogValues values = ImageToValues(params);
  EXPECT_EQ(values.Text(102), "");
  // Baseline alignment opens with box 114 on and 107 off.
  EXPECT_TRUE(values.Checked(114));
  EXPECT_FALSE(values.Checked(107));
  values.SetText(104, "0");
  const ImageParams back = ImageFromValues(values);
  // The empty width reads back as -1, while a "0" border reads back as 0.
  EXPECT_EQ(back.width, -1);
  EXPECT_EQ(back.border, 0);
  EXPECT_EQ(back.align, ImageAlign::kBaseline);
  EXPECT_EQ(back.alt, "alt");
  EXPECT_EQ(back.picture, "p.gif");
}

TEST(FontDialog, OkNeedsASizeAColourBoxOrTheFace) {
  const struct {
    std::vector<ControlId> on;  // besides "Bez definice" or the size chosen
    // The boxes the user turns on, with 100 as "Bez definice" and 101 to 127 as sizes.
    bool ok;
    bool color_button;
  } cases[] = {
      {{100}, false, false},    {{100, 131, 132}, false, false},  // styles alone
      {{100, 141}, true, true}, {{100, 135}, true, false},       {{102}, true, false},
  };
  CustomColors colors{};
  ColorPicker picker(colors);
  const DialogTemplate dialog = FontDialog(picker);
  for (const auto& c : cases) {
    DialogValues values = FontToValues({});
    for (ControlId id : c.on) {
      // Size ids are a radio group, so SelectRadio turns the rest off before the box is checked
      // and on_change runs as it does for a user's click.
      if (id >= 101 && id <= 127) SelectRadio(dialog, values, id);
      values.SetChecked(id, true);
      dialog.on_change(values, id);
    }
    EXPECT_EQ(values.Enabled(kIdOk), c.ok) << c.on.back();
    EXPECT_EQ(values.Enabled(142), c.color_button) << c.on.back();
  }
}

TEST(FontDialog, TheFirstSizeOnGivesTheAttribute) {
  const struct {
    ControlId id;
    const char* size;
  } cases[] = {{100, ""}, {101, "+1"}, {107, "+7"}, {113, "-3"}, {127, "7"}};
  for (const auto& c : cases) {
    DialogValues values = FontToValues({});
    values.SetChecked(100, false);
    values.SetChecked(c.id, true);
    const FontParams params = FontFromValues(values);
    EXPECT_EQ(params.size, c.size) << c.id;
    EXPECT_EQ(FontToValues(params).Checked(c.id), true) << c.id;
  }
}

}  // namespace
}  // namespace vix
