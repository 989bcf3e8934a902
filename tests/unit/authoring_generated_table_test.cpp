/*
 * Checks the cell attribute text and GenerateTable. GenerateTable asks for the set-up in a
 * "tabset" dialog, may ask per row ("tredit") and per cell ("tdedit"), and writes the table at the
 * caret. The fixture answers dialogs from a queue of Steps, keeps a copy of each dialog's values
 * as offered in opened, and confirms only when CheckRanges accepts the values. records carries the
 * confirmed choices from one table to the next.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "authoring/cell_attributes.h"
#include "authoring/generated_table.h"
#include "caret_marker.h"
#include "dialogs/table_setup_dialog.h"
#include "editor/document_window.h"
#include "fake_platform.h"

namespace vix {
namespace {

// Designated initialisers leave every other field at its default; each case checks the attribute
// text and the separate BGCOLOR text.
TEST(CellAttributesTest, DefaultsWriteNothingAndEachChoiceItsAttribute) {
  struct Case {
    CellParams params;
    std::string attributes, background;
  };
  const Case cases[] = {
      {{}, "", ""},
      {{.horizontal = HorizontalAlign::kRight}, " ALIGN=right", ""},
      {{.horizontal = HorizontalAlign::kCenter, .vertical = VerticalAlign::kTop},
       " ALIGN=center VALIGN=top",
       ""},
      {{.vertical = VerticalAlign::kBottom, .no_wrap = true}, " VALIGN=bottom NOWRAP", ""},
      {{.vertical = VerticalAlign::kBaseline, .color_text = "#00ff00"},
       " VALIGN=baseline",
       " BGCOLOR=#00ff00"},
  };
  // Only the colour text goes into CellBackgroundText, with everything else in CellAttributeText.
  for (const Case& c : cases) {
    EXPECT_EQ(CellAttributeText(c.params), c.attributes);
    EXPECT_EQ(CellBackgroundText(c.params), c.background);
  }
}

// Answers the generator's dialogs in order: each step checks the dialog it
// gets and edits its values, or cancels it.
struct Step {
  std::string name;
  std::function<void(DialogValues&)> edit;
  bool ok = true;
  std::string caption;  // checked when not empty
};

struct GeneratedTableTest : testing::Test {
  test::FakePlatform platform;
  DocumentWindow doc{platform, ""};
  CustomColors custom = DefaultCustomColors();
  ColorPicker colors{custom};
  GeneratedTableRecords records;
  std::deque<Step> steps;
  std::vector<DialogValues> opened;

  // Every test starts from "x\r\ny"; the cancelled-set-up test shows the caret at the start of the
  // second line.
  void SetUp() override {
    doc.ReplaceText("x\r\ny", 3, 3);
    platform.dialog_answer = [this](const DialogTemplate& d, DialogValues& v) {
      // The copy is taken before the step edits the values, so opened shows what each dialog
      // offered.
      opened.push_back(v);
      if (steps.empty()) {
        ADD_FAILURE() << "unexpected dialog " << d.name;
        return false;
      }
      Step step = steps.front();
      steps.pop_front();
      EXPECT_EQ(d.name, step.name);
      if (!step.caption.empty()) {
        EXPECT_EQ(d.caption, step.caption);
      }
      if (step.edit) step.edit(v);
      // A range refusal turns even an ok step into a cancel.
      return step.ok && !CheckRanges(d, v);
    };
  }
  // Rows go in field 101 and columns in 102; more may flip further switches in the same dialog.
  void Setup(int rows, int columns, std::function<void(DialogValues&)> more = nullptr) {
    steps.push_back({"tabset", [=](DialogValues& v) {
                       v.SetNumber(101, rows);
                       v.SetNumber(102, columns);
                       if (more) more(v);
                     }});
  }
  void Generate() { GenerateTable(&doc, platform, records, colors); }
};

// Without the row and cell questions each row after the first beeps: three rows give 2 beeps here
// and two rows give 1 below.
TEST_F(GeneratedTableTest, WithoutQuestionsTheTableGoesInAtTheCaretWithABeepPerRow) {
  struct Case {
    std::function<void(DialogValues&)> switches;
    std::string table;
  };
  // The second case's switches write cellpadding and width, make the first row TD and make the
  // first column TH.
  const Case cases[] = {
      {[](DialogValues& v) { v.SetChecked(106, false); },
       "<TABLE border=5 cellspacing=2>\r\n <TR> <TH> <TH> \r\n <TR> <TD> <TD> \r\n"
       " <TR> <TD> <TD> |\r\n</TABLE>"},
      {[](DialogValues& v) {
         v.SetChecked(103, false);
         v.SetChecked(104, true);
         v.SetChecked(105, true);
         v.SetChecked(106, false);
       },
       "<TABLE border=5 cellspacing=2 cellpadding=2 width=95%>\r\n <TR> <TH> <TD> \r\n"
       " <TR> <TH> <TD> \r\n <TR> <TH> <TD> |\r\n</TABLE>"},
  };
  for (const Case& c : cases) {
    doc.ReplaceText("x\r\ny", 3, 3);
    platform.beeps = 0;
    Setup(3, 2, c.switches);
    Generate();
    EXPECT_EQ(test::MarkedCaret(doc), "x\r\n" + c.table + "y");
    EXPECT_EQ(platform.beeps, 2);
  }
}

TEST_F(GeneratedTableTest, TwoByTwoAsTheExampleShows) {
  Setup(2, 2, [](DialogValues& v) { v.SetChecked(106, false); });
  Generate();
  EXPECT_EQ(test::MarkedCaret(doc),
            "x\r\n<TABLE border=5 cellspacing=2>\r\n <TR> <TH> <TH> \r\n <TR> <TD> <TD> |\r\n"
            "</TABLE>y");
  EXPECT_EQ(platform.beeps, 1);
}

// Row 1's choices (ALIGN center, NOWRAP, red BGCOLOR) recur on row 2, and cell choices recur from
// cell to cell.
TEST_F(GeneratedTableTest, EveryRowAndCellAskedWithTheRecordsOfThePreviousOne) {
  Setup(2, 2);
  steps.push_back({"tredit",
                   [](DialogValues& v) {
                     v.SetChecked(101, false);
                     v.SetChecked(103, true);
                     v.SetChecked(108, true);
                     v[109].color = MakeRgb(255, 0, 0);
                     v[109].defined = true;
                   },
                   true, "Definice parametrů řádku 1"});
  steps.push_back({"tdedit", [](DialogValues& v) {
                     v.SetChecked(104, false);
                     v.SetChecked(105, true);
                     v.SetText(109, "Jm\xE9no");
                   }});
  steps.push_back({"tdedit", [](DialogValues& v) { v.SetText(109, "Vek"); }});
  steps.push_back({"tredit", nullptr, true, "Definice parametrů řádku 2"});
  steps.push_back({"tdedit", [](DialogValues& v) { v[110].defined = false; }});
  steps.push_back({"tdedit", nullptr});
  Generate();
  EXPECT_EQ(test::MarkedCaret(doc),
            "x\r\n<TABLE border=5 cellspacing=2>\r\n"
            " <TR ALIGN=center NOWRAP BGCOLOR=#ff0000> <TH VALIGN=top>Jm\xE9no <TH VALIGN=top>Vek "
            "\r\n <TR ALIGN=center NOWRAP BGCOLOR=#ff0000> <TD VALIGN=top> <TD VALIGN=top> |\r\n"
            "</TABLE>y");
  // Every queued dialog was opened, no more and no fewer.
  EXPECT_TRUE(steps.empty());
  // The cell text starts empty for every cell; the rest carries over.
  EXPECT_EQ(opened.at(3).Text(109), "");
  EXPECT_TRUE(opened.at(3).Checked(105));
  EXPECT_TRUE(opened.at(4).Checked(108));

  // The next table starts from the last confirmed set-up.
  steps.push_back({"tabset", nullptr, false});
  // Cancelling still offers the last confirmed set-up, 2 rows by 2 columns.
  Generate();
  EXPECT_EQ(opened.back().Text(101), "2");
  EXPECT_EQ(opened.back().Text(102), "2");
}

// Cancelling the second cell stops the text right after its "<TH": no name end, no more rows, no
// beep.
TEST_F(GeneratedTableTest, CancelInARowOrCellLeavesTheTableUnfinished) {
  Setup(3, 2);
  steps.push_back({"tredit", nullptr});
  steps.push_back({"tdedit", [](DialogValues& v) { v.SetText(109, "a"); }});
  steps.push_back({"tdedit", nullptr, false});
  Generate();
  EXPECT_EQ(test::MarkedCaret(doc),
            "x\r\n<TABLE border=5 cellspacing=2>\r\n <TR> <TH>a <TH|\r\n</TABLE>y");
  EXPECT_EQ(platform.beeps, 0);
}

TEST_F(GeneratedTableTest, CancelledSetUpOrNoDocumentInsertNothing) {
  steps.push_back({"tabset", nullptr, false});
  Generate();
  // The queue is already empty, so a dialog opened for the null document would fail the test.
  GenerateTable(nullptr, platform, records, colors);
  EXPECT_EQ(test::MarkedCaret(doc), "x\r\n|y");
}

// Rows must be 2 to 200 and columns 2 to 40; empty text is refused too. The refusal names the
// field and its range.
TEST_F(GeneratedTableTest, RowsAndColumnsOutsideTheirRangesAreRefused) {
  const DialogTemplate& d = TableSetupDialog();
  struct Bad {
    const char *rows, *columns;
    ControlId refused;
  };
  for (const Bad& bad : {Bad{"1", "2", 101}, Bad{"201", "5", 101}, Bad{"2", "1", 102},
                         Bad{"200", "41", 102}, Bad{"", "5", 101}}) {
    DialogValues v = TableSetupToValues(records.setup);
    v.SetText(101, bad.rows);
    v.SetText(102, bad.columns);
    auto refusal = CheckRanges(d, v);
    ASSERT_TRUE(refusal) << bad.rows << " " << bad.columns;
    EXPECT_EQ(refusal->id, bad.refused);
    EXPECT_EQ(refusal->message, bad.refused == 101 ? "Hodnota není v intervalu od 2 do 200."
                                                   : "Hodnota není v intervalu od 2 do 40.");
  }
  // The default set-up offers 30 rows and 5 columns, passes the ranges and converts back to
  // TableSetup{} unchanged.
  DialogValues v = TableSetupToValues(records.setup);
  EXPECT_EQ(v.Text(101), "30");
  EXPECT_EQ(v.Text(102), "5");
  EXPECT_FALSE(CheckRanges(d, v));
  EXPECT_EQ(TableSetupFromValues(v), TableSetup{});
}

TEST_F(GeneratedTableTest, ATableThatDoesNotFitIsRefusedWhole) {
  // 100 characters of room are too few for a 10 by 10 table.
  const std::string text(kMaxTextLength - 100, 'a');
  doc.ReplaceText(text, 0, 0);
  Setup(10, 10, [](DialogValues& v) { v.SetChecked(106, false); });
  Generate();
  EXPECT_EQ(doc.Text(), text);
  EXPECT_EQ(platform.beeps, 10);  // nine rows marked, then the refusal
}

}  // namespace
}  // namespace vix
