/*
 * Checks WriteFont, which wraps the selection in a FONT tag with the chosen style tags nested
 * inside it, leaves the selected text in place and puts the caret where that text begins. Font and
 * Colored build FontParams records in one expression.
 */
#include <gtest/gtest.h>

#include "authoring/font_command.h"
#include "caret_marker.h"
#include "fake_platform.h"

namespace vix {
namespace {

// Each pointer to a bool member in ticked is set to true on the record; size is moved in.
FontParams Font(std::string size, std::initializer_list<bool FontParams::*> ticked = {}) {
  FontParams p;
  p.size = std::move(size);
  for (auto field : ticked) p.*field = true;
  return p;
}

FontParams Colored(FontParams p, std::string text) {
  p.color_wanted = true;
  p.color_text = std::move(text);
  return p;
}

TEST(FontCommand, WrapsStylesInsideTheFontTag) {
  using P = FontParams;
  FontParams wingdings = Font("");
  wingdings.wingdings = true;
  const struct {
    FontParams params;
    const char* selected;
    const char* expected;  // between "x" and "y"
  } cases[] = {
      {Font("+2", {&P::bold, &P::italic}), "abc", "<FONT size=\"+2\"><B><I>|abc</I></B></FONT>"},
      {Font(""), "abc", "<FONT>|abc</FONT>"},
      {Font("-7"), "", "<FONT size=\"-7\">|</FONT>"},
      {Font("3", {&P::bold, &P::italic, &P::underline, &P::blink}), "abc",
       "<FONT size=\"3\"><B><I><U><BLINK>|abc</BLINK></U></I></B></FONT>"},
      {Font("", {&P::underline}), "", "<FONT><U>|</U></FONT>"},
      {Colored(Font("1"), "#c0c0c0"), "abc", "<FONT size=\"1\" color=#c0c0c0>|abc</FONT>"},
      // The colour box on without a colour writes no colour.
      {Colored(Font(""), ""), "abc", "<FONT>|abc</FONT>"},
      {wingdings, "abc", "<FONT face=\"Wingdings\">|abc</FONT>"},
  };
  for (const auto& c : cases) {
    test::FakePlatform platform;
    DocumentWindow doc(platform, "");
    const std::string selected = c.selected;
    doc.InsertText("x" + selected + "y");
    // The selection runs from 1 to 1 + the selected length, so an empty selection is a caret
    // between "x" and "y".
    doc.SetSelection(1, static_cast<std::uint16_t>(1 + selected.size()));
    EXPECT_TRUE(WriteFont(&doc, c.params));
    EXPECT_EQ(test::MarkedCaret(doc), "x" + std::string(c.expected) + "y");
  }
}

TEST(FontCommand, TagsThatDoNotAllFitAreRefusedTogether) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  // 25 characters of room.
  doc.InsertText(std::string(kMaxTextLength - 25, 'z'));  // room for FONT, not for B and I too
  EXPECT_FALSE(WriteFont(&doc, Font("+2", {&FontParams::bold, &FontParams::italic})));
  // The length is unchanged, so not even the FONT tag went in on its own; one beep marks the
  // refusal.
  EXPECT_EQ(doc.GetTextLength(), kMaxTextLength - 25);
  EXPECT_EQ(platform.beeps, 1);
}

}  // namespace
}  // namespace vix
