#include <gtest/gtest.h>

#include <string>

#include "editor/line_painter.h"
#include "editor_view_fixture.h"

namespace vix {
namespace {

using test::ViewFixture;

// One letter per drawn cell of a line: x text, t tag, s string, n number,
// c comment, b block; "." for a cell no run covers.
std::string ColourMask(const ViewPaint& paint, std::uint16_t line, const TagColors& colours) {
  const std::pair<Rgb, char> kLetters[] = {{colours.text, 'x'},    {colours.tags, 't'},
                                           {colours.strings, 's'}, {colours.numbers, 'n'},
                                           {colours.comment, 'c'}, {colours.block, 'b'}};
  std::string mask;
  for (const TextRun& run : paint.runs) {
    if (run.line != line) continue;
    if (mask.size() < run.column + run.text.size()) mask.resize(run.column + run.text.size(), '.');
    char letter = '?';
    for (const auto& [rgb, l] : kLetters)
      if (rgb == run.colour) letter = l;
    mask.replace(run.column, run.text.size(), run.text.size(), letter);
  }
  return mask;
}

struct ColouringCase {
  const char* text;
  const char* mask;  // colours of the first line
};

class ColouringTest : public ViewFixture, public ::testing::WithParamInterface<ColouringCase> {};

TEST_P(ColouringTest, LineTakesTheColoursOfItsMarkup) {
  const std::string text = GetParam().text;
  SetText(text, static_cast<std::uint16_t>(text.size()));
  EXPECT_EQ(ColourMask(view.PaintFull(), 0, colours), GetParam().mask) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Markup, ColouringTest,
    ::testing::Values(
        // Unquoted numbers after "=" or a blank; letters do not start one.
        ColouringCase{"<HR align=center size=1 width=95%>", "ttttttttttttttttttttttntttttttnnnt"},
        // Quoted values are strings with their quotes, numbers or not.
        ColouringCase{"<A x=\"+1\" y=a12>", "tttttssssttttttt"},
        ColouringCase{"<FONT color=#ff00AA>x", "ttttttttttttnnnnnnntx"},
        // A comment ends at its first ">".
        ColouringCase{"<!-- a > b -->", "ccccccccxxxxxx"},
        ColouringCase{"<!DOCTYPE html>ab", "cccccccccccccccxx"},
        // "<" followed by a blank opens no tag.
        ColouringCase{"a < b>c", "xxxxxxx"},
        // A percent after a blank starts a number as a digit does.
        ColouringCase{"<X a %>", "tttttnt"}, ColouringCase{"x<B>y</B>", "xtttxtttt"}));

TEST_F(ViewFixture, TagContinuesOverLineBreaks) {
  SetText("<A\r\nhref=1 b>c");
  const ViewPaint paint = view.PaintFull();
  EXPECT_EQ(ColourMask(paint, 1, colours), "tttttntttx");
  SetText("<!-- a\r\nb --> c");
  EXPECT_EQ(ColourMask(view.PaintFull(), 1, colours), "cccccxx");
}

TEST_F(ViewFixture, MarkupOpenedMoreThanFiveLinesAboveTheViewIsText) {
  for (int open_above : {5, 6}) {
    std::string text = "<A";
    for (int i = 0; i < open_above + 1; ++i) text += "\r\nxy";
    SetText(text + "\r\nz>");
    view.ScrollTo(0, open_above);
    const ViewPaint paint = view.PaintFull();
    EXPECT_EQ(ColourMask(paint, static_cast<std::uint16_t>(open_above), colours),
              open_above == 5 ? "tt" : "xx");
  }
}

TEST_F(ViewFixture, SelectionIsBlockAlsoWithColouringOff) {
  settings.colour_tags = false;
  SetText("<B>abc</B>");
  doc.SetSelection(1, 4);
  EXPECT_EQ(ColourMask(view.PaintFull(), 0, colours), "xbbbxxxxxx");
  settings.colour_tags = true;
  EXPECT_EQ(ColourMask(view.PaintFull(), 0, colours), "tbbbxxtttt");
}

TEST_F(ViewFixture, RunsBreakAtSelectionEdgesAndAfter190Characters) {
  view.SetClientSize(500 * 8, 25 * 16 + 4);
  SetText(std::string(400, 'a') + "\r\nb");
  doc.SetSelection(450, 450);  // caret on the second line
  const ViewPaint paint = view.PaintFull();
  ASSERT_GE(paint.runs.size(), 3u);
  EXPECT_EQ(paint.runs[0].text.size(), 190u);
  EXPECT_EQ(paint.runs[1].column, 190);
  EXPECT_EQ(paint.runs[2].text.size(), 20u);
  doc.SetSelection(5, 5);
  const ViewPaint at_caret = view.PaintFull();
  EXPECT_EQ(at_caret.runs[0].text.size(), 5u);
  EXPECT_EQ(at_caret.runs[1].column, 5);
}

TEST_F(ViewFixture, TabIsOneCellAndLongLinesAreCut) {
  view.SetClientSize(2100 * 8, 25 * 16 + 4);
  SetText("\tab\r\n" + std::string(2500, 'x') + "\r\n");
  const ViewPaint paint = view.PaintFull();
  EXPECT_EQ(ColourMask(paint, 0, colours), "xxx");
  EXPECT_EQ(ColourMask(paint, 1, colours).size(), 1990u);
  // Each drawn line gets a white band right of its last character; empty
  // lines one across.
  EXPECT_EQ(paint.bands[0], (WhiteBand{3 * 8 - 1, 2000, 2}));
  EXPECT_EQ(paint.bands[1], (WhiteBand{1990 * 8 - 1, 2000, 18}));
  EXPECT_EQ(paint.bands[2], (WhiteBand{-1, 1200, 34}));
  EXPECT_EQ(paint.runs[0].x, 2);
  EXPECT_EQ(paint.runs[0].y, 2);
}

// Only the runs on screen (and two cells beside it) are built; scrolled
// sideways, the runs keep the bounds they have from the line's start.
TEST_F(ViewFixture, RunsOffTheViewAreLeftOut) {
  SetText(std::string(1000, 'a'), 999);  // runs of 190 from column 0
  view.ScrollTo(0, 0);
  EXPECT_EQ(ColourMask(view.PaintFull(), 0, colours), std::string(190, 'x'));
  // Scrolled as far as the caret, the view can go back to any column left
  // of it (each paint narrows the range to where it stands).
  view.ScrollCaretIntoView();
  view.ScrollTo(572, 0);
  ASSERT_EQ(view.ScrollX(), 572);
  EXPECT_EQ(view.PaintFull().runs.front().column, 570);
  view.ScrollTo(571, 0);  // the run ending at 569 is within the two spare cells
  EXPECT_EQ(view.PaintFull().runs.front().column, 380);
  view.ScrollTo(375, 0);  // columns 375-454 visible
  const ViewPaint paint = view.PaintFull();
  ASSERT_EQ(paint.runs.size(), 2u);
  EXPECT_EQ(paint.runs[0].column, 190);
  EXPECT_EQ(paint.runs[1].column, 380);
}

TEST_F(ViewFixture, PartialRepaintScansThreeLinesAboveTheSelection) {
  SetText("<A\r\n1\r\n2\r\n3\r\nx>\r\n5");
  doc.SetSelection(15, 15);  // line 4
  const ViewPaint paint = view.PaintLines(4, 4);
  EXPECT_EQ(ColourMask(paint, 4, colours), "xx");  // the tag opened 4 lines above
  EXPECT_EQ(ColourMask(paint, 3, colours), "");    // only the requested lines are drawn
  EXPECT_EQ(ColourMask(view.PaintFull(), 4, colours), "tt");
}

TEST_F(ViewFixture, CaretCellTakesTheColourOfItsCharacter) {
  SetText("<A href=12>b\r\n");
  const Rgb expected[] = {colours.tags, colours.tags, colours.numbers, colours.tags, colours.text};
  const std::uint16_t positions[] = {0, 3, 8, 10, 11};
  for (int i = 0; i < 5; ++i) {
    doc.SetSelection(positions[i], positions[i]);
    const auto cell = view.PaintCaretCell();
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(cell->colour, expected[i]) << positions[i];
    EXPECT_EQ(cell->column, positions[i]);
  }
  doc.SetSelection(12, 12);  // the CR
  EXPECT_FALSE(view.PaintCaretCell().has_value());
}

}  // namespace
}  // namespace vix
