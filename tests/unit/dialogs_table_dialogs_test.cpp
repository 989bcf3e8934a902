/*
 * Tests the table-from-text dialog: its conversion switches are enabled only when there is a
 * selection, its colour button follows the colour switch, and its optional number fields are range
 * checked. It also tests the round trips of the row or column and cell dialogs, and the row
 * dialog's colour button. The templates' on_change and on_click are called directly with
 * DialogValues and a FakePlatform.
 */
#include <gtest/gtest.h>

#include "dialogs/cell_dialogs.h"
#include "dialogs/table_from_text_dialog.h"
#include "fake_platform.h"

namespace vix {
namespace {

// 110 is the switch that asks for a colour, and 142 is the colour button it enables.
constexpr ControlId kColorWanted = 110, kColor = 142;

struct TableParDialogTest : testing::Test {
  test::FakePlatform platform;
  CustomColors custom = DefaultCustomColors();
  ColorPicker colors{custom};
  // The template is built once with the picker, so its handlers can be driven without a running
  // dialog.
  DialogTemplate dialog = TableFromTextDialog(colors);
};

TEST_F(TableParDialogTest, ConversionSwitchesAreGreyWithoutASelection) {
  // The check marks are the same for both sources; only whether the switches are enabled differs.
  for (TableSource source : {TableSource::kNoSelection, TableSource::kSelection}) {
    DialogValues v = TableFromTextToValues({}, source);
    for (ControlId id : {101, 102, 103, 104})
      EXPECT_EQ(v.Enabled(id), source == TableSource::kSelection) << id;
    EXPECT_TRUE(v.Checked(101));
    EXPECT_FALSE(v.Checked(102));
    EXPECT_TRUE(v.Checked(103));
    EXPECT_FALSE(v.Checked(104));
  }
}

TEST_F(TableParDialogTest, TheColourButtonFollowsTheColourSwitch) {
  DialogValues v = TableFromTextToValues({}, TableSource::kSelection);
  // The button is disabled while the switch is off, yet it already holds black as a defined
  // colour.
  EXPECT_FALSE(v.Enabled(kColor));
  EXPECT_TRUE(v[kColor].defined);  // "#000000" until removed
  EXPECT_EQ(v[kColor].default_color, MakeRgb(0, 0, 0));
  v.SetChecked(kColorWanted, true);
  // The test calls on_change itself, as the dialog would once the switch changes, and that is what
  // enables the button.
  dialog.on_change(v, kColorWanted);
  EXPECT_TRUE(v.Enabled(kColor));
  platform.colors.push_back(MakeRgb(0x12, 0x34, 0x56));
  dialog.on_click(v, kColor, platform);
  TableFromTextParams p = TableFromTextFromValues(v);
  EXPECT_TRUE(p.color_wanted);
  EXPECT_EQ(p.color_text, "#123456");
  ClearByRightClick(v[kColor]);
  // A right click clears the colour text, leaving it empty.
  EXPECT_EQ(TableFromTextFromValues(v).color_text, "");
  v.SetChecked(kColorWanted, false);
  dialog.on_change(v, kColorWanted);
  EXPECT_FALSE(v.Enabled(kColor));
}

TEST_F(TableParDialogTest, NumbersOpenEmptyAreOptionalAndChecked) {
  TableFromTextParams given;
  given.border = 7;
  DialogValues v = TableFromTextToValues(given, TableSource::kSelection);
  // Field 106 opens empty although the record gave border 7, and an empty field reads back as -1.
  EXPECT_EQ(v.Text(106), "");
  EXPECT_FALSE(CheckRanges(dialog, v));
  EXPECT_EQ(TableFromTextFromValues(v).border, -1);
  struct Case {
    ControlId id;
    const char* text;
    bool refused;
  };
  // Field 106 allows up to 50, 107 allows zero, 108 refuses negative numbers, and 109 is a
  // percentage from 1 to 100.
  for (const Case& c :
       {Case{106, "50", false}, Case{106, "51", true}, Case{107, "0", false}, Case{108, "-1", true},
        Case{109, "0", true}, Case{109, "100", false}, Case{109, "101", true}}) {
    DialogValues w = TableFromTextToValues({}, TableSource::kSelection);
    w.SetText(c.id, c.text);
    EXPECT_EQ(CheckRanges(dialog, w).has_value(), c.refused) << c.id << " " << c.text;
  }
  v.SetText(109, "95");
  v.SetText(106, "0");
  // An entered 0 is read as 0, not -1. The untouched spacing field stays empty and gives -1.
  const TableFromTextParams p = TableFromTextFromValues(v);
  EXPECT_EQ(p.border, 0);
  EXPECT_EQ(p.width_percent, 95);
  EXPECT_EQ(p.spacing, -1);
}

TEST(CellDialogsTest, RecordsRoundTripThroughBothDialogs) {
  // The row record is centred and baseline-aligned, with the switch on and the colour blue
  // together with its text.
  const CellParams row = {HorizontalAlign::kCenter, VerticalAlign::kBaseline, true,
                          MakeRgb(0, 0, 255), "#0000ff"};
  DialogValues v = RowOrColumnToValues(row);
  // Centring checks 103 and not 101, and baseline alignment checks 107.
  EXPECT_TRUE(v.Checked(103));
  EXPECT_FALSE(v.Checked(101));
  EXPECT_TRUE(v.Checked(107));
  EXPECT_EQ(RowOrColumnFromValues(v), row);
  EXPECT_EQ(RowOrColumnFromValues(RowOrColumnToValues({})), CellParams{});
  // A default record's colour button shows white.
  EXPECT_EQ(RowOrColumnToValues({})[109].color, MakeRgb(255, 255, 255));

  const CellTextParams cell = {row, "text"};
  // The cell dialog adds the text at 109 and moves the colour button to 110.
  DialogValues w = CellToValues(cell);
  EXPECT_EQ(w.Text(109), "text");
  EXPECT_TRUE(w[110].defined);
  EXPECT_EQ(CellFromValues(w), cell);
}

TEST(CellDialogsTest, TheCallerNamesTheRowDialogAndItsColourButtonPicks) {
  test::FakePlatform platform;
  CustomColors custom = DefaultCustomColors();
  ColorPicker colors{custom};
  CellParams row;
  platform.colors.push_back(MakeRgb(255, 0, 0));
  // The dialog's name is fixed while the caller supplies the caption. Clicking 109 picks the
  // queued red.
  platform.dialog_answer = [&](const DialogTemplate& d, DialogValues& v) {
    EXPECT_EQ(d.name, "tredit");
    EXPECT_EQ(d.caption, "Definujte obecné parametry buněk");
    d.on_click(v, 109, platform);
    return true;
  };
  EXPECT_TRUE(EditRowOrColumn(platform, "Definujte obecné parametry buněk", row, colors));
  EXPECT_EQ(row.color_text, "#ff0000");
}

}  // namespace
}  // namespace vix
