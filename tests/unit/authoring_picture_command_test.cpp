/*
 * Tests picture insertion. WritePicture is given ImageParams directly and writes an IMG tag at the
 * caret, with its attributes in a fixed order. For a clickable map it adds a MAP block after the
 * tag. InsertPicture offers the selected text as the picture name through the fake platform's
 * dialog, and OK or Cancel comes from that dialog's answer. A map that would pass the text limit
 * is refused whole. Each case uses its own platform and document, so beeps and text never carry
 * over between cases.
 */
#include <gtest/gtest.h>

#include "authoring/picture_command.h"
#include "caret_marker.h"
#include "fake_platform.h"

namespace vix {
namespace {

using enum PictureKind;

// Only the name is set; the first case shows that the remaining defaults write nothing but SRC.
ImageParams Picture(std::string name) {
  ImageParams p;
  p.picture = std::move(name);
  return p;
}

// Takes the params by value and sets one field through a pointer to member, so calls nest:
// With(With(p, &width, 0), &border, 0) changes both fields on a copy.
ImageParams With(ImageParams p, std::int32_t ImageParams::*field, std::int32_t value) {
  p.*field = value;
  return p;
}

TEST(PictureCommand, WritesTheGivenValuesInOrder) {
  ImageParams full = Picture("a.gif");
  full.width = 120;
  full.height = 60;
  full.border = 2;
  full.vspace = 0;
  full.hspace = 5;
  full.align = ImageAlign::kAbsMiddle;
  full.alt = "Logo";
  // The caret mark sits inside the AREA href, so map cases expect no '|' in their IMG text.
  const std::string map_tail =
      "\r\n\r\n<MAP name=\"map1\">\r\n <AREA href=\"|\" alt=\"\" coords=\"0,0,1,1\">\r\n</MAP>"
      "\r\n\r\n";
  const struct {
    ImageParams params;
    PictureKind kind;
    const char* expected;  // written between "x" and "y"
  } cases[] = {
      {Picture("pic.gif"), kPicture, "<IMG SRC=\"pic.gif\">|"},
      {full, kPicture,
       "<IMG SRC=\"a.gif\" width=120 height=60 border=2 vspace=0 hspace=5 align=absmiddle "
       "alt=\"Logo\">|"},
      // Width and height 0 are no size; border 0 is a border.
      {With(With(Picture("p"), &ImageParams::width, 0), &ImageParams::border, 0), kPicture,
       "<IMG SRC=\"p\" border=0>|"},
      {With(Picture("p"), &ImageParams::height, 0), kPicture, "<IMG SRC=\"p\">|"},
      {Picture("m.gif"), kClickableMap, "<IMG SRC=\"m.gif\" border=0 usemap=\"#map1\">"},
      {With(Picture("m.gif"), &ImageParams::border, 3), kClickableMap,
       "<IMG SRC=\"m.gif\" border=3 usemap=\"#map1\">"},
  };
  for (const auto& c : cases) {
    test::FakePlatform platform;
    DocumentWindow doc(platform, "");
    doc.InsertText("xy");
    // An empty selection at offset 1, between "x" and "y".
    doc.SetSelection(1, 1);
    EXPECT_TRUE(WritePicture(&doc, c.params, c.kind));
    const std::string tail = c.kind == kClickableMap ? map_tail : "";
    EXPECT_EQ(test::MarkedCaret(doc), "x" + std::string(c.expected) + tail + "y");
  }
}

TEST(PictureCommand, TheSelectionIsThePictureName) {
  const struct {
    std::string selected;
    bool ok;
    std::string expected;
  } cases[] = {
      {"pic.gif", true, "x<IMG SRC=\"pic.gif\">|y"},
      {"pic.gif", false, "x|y"},  // Cancel: the name stays removed
      // Too long for a name: it stays, and the picture goes before it.
      {std::string(81, 'n'), true, "x<IMG SRC=\"\">|" + std::string(81, 'n') + "y"},
  };
  for (const auto& c : cases) {
    test::FakePlatform platform;
    DocumentWindow doc(platform, "");
    doc.InsertText("x" + c.selected + "y");
    doc.SetSelection(1, static_cast<std::uint16_t>(1 + c.selected.size()));
    std::string offered;
    // The dialog answer records what control 101 held when the dialog opened, then returns the
    // case's OK or Cancel.
    platform.dialog_answer = [&](const DialogTemplate&, DialogValues& v) {
      offered = v.Text(101);
      return c.ok;
    };
    // Both source callbacks return empty values, an empty string and (0, 0).
    const ImagePicture source = {[] { return std::string(); },
                                 [] { return std::pair<int, int>(0, 0); }};
    EXPECT_EQ(InsertPicture(&doc, platform, source, kPicture), c.ok);
    EXPECT_EQ(test::MarkedCaret(doc), c.expected);
    // Only a selection of at most kImagePictureField characters is offered as the name. The
    // 81-character case is offered nothing, so that field is shorter than 81.
    EXPECT_EQ(offered, c.selected.size() <= kImagePictureField ? c.selected : "");
  }
}

TEST(PictureCommand, AMapThatDoesNotFitWritesNothing) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  // Room for the picture but not for its map.
  doc.InsertText(std::string(kMaxTextLength - 60, 'z'));
  EXPECT_FALSE(WritePicture(&doc, Picture("m.gif"), kClickableMap));
  // Refused whole: the length is unchanged and there is exactly one beep.
  EXPECT_EQ(doc.GetTextLength(), kMaxTextLength - 60);
  EXPECT_EQ(platform.beeps, 1);
}

}  // namespace
}  // namespace vix
