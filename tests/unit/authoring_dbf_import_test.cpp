#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "authoring/dbf_import.h"
#include "dialogs/color_picker.h"
#include "dialogs/custom_colors.h"
#include "editor/document_window.h"
#include "tests/unit/dbf_fixtures.h"
#include "tests/unit/fake_platform.h"
#include "tests/unit/temp_dir.h"

namespace vix {
namespace {

using test::DbfFieldSpec;

struct DbfImportTest : testing::Test {
  test::TempDir dir;
  test::FakePlatform platform;
  DocumentWindow doc{platform, ""};
  CustomColors custom = DefaultCustomColors();
  ColorPicker picker{custom};
  std::vector<std::string> captions;

  void SetUp() override {
    platform.dialog_answer = [this](const DialogTemplate& d, DialogValues&) {
      captions.push_back(d.caption);
      return true;
    };
  }
  DbfImportEnd Import(const std::string& dbf) {
    platform.files = {dir.Write("t.dbf", dbf)};
    return ImportDbfTable(&doc, platform, picker);
  }
};

const std::vector<DbfFieldSpec> kCode = {{"KOD", 'C', 2}};

std::string Codes(std::uint32_t count) {
  std::string dbf = test::DbfHead(count, kCode);
  for (std::uint32_t k = 1; k <= count; ++k) dbf += test::DbfRecord(kCode, {std::to_string(k)});
  return dbf;
}

// The key is looked for after every row: the table ends after the row
// during which it was pressed, closed all the same, the cursor restored.
TEST_F(DbfImportTest, KeyPressEndsTheRowsAndTheTableIsStillClosed) {
  platform.key_at_poll = 2;
  EXPECT_EQ(Import(Codes(5)), DbfImportEnd::kDone);
  EXPECT_EQ(doc.Text(),
            "<TABLE>\r\n <TR> <TH> KOD\r\n <TR>  <TD> 1\r\n <TR>  <TD> 2\r\n</TABLE>\r\n");
  EXPECT_EQ(platform.polls, 2);
  EXPECT_EQ(platform.busy_depth, 0);
  EXPECT_EQ(captions, (std::vector<std::string>{"Definujte obecné parametry buněk",
                                                "Definujte parametry sloupce KOD"}));
}

// The length that breaks a line counts what stands behind the caret.
TEST_F(DbfImportTest, LongLinesCountTheTextBehindTheCaret) {
  const std::vector<DbfFieldSpec> fields = {{"A", 'C', 50}, {"B", 'C', 50}};
  std::string dbf = test::DbfHead(1, fields) +
                    test::DbfRecord(fields, {std::string(50, 'a'), std::string(50, 'b')});
  doc.ReplaceText(std::string(30, '-'), 0, 0);
  doc.SetSelection(0, 0);
  Import(dbf);
  EXPECT_EQ(doc.Text(), "<TABLE>\r\n <TR> <TH> A <TH> B\r\n <TR>  <TD> " + std::string(50, 'a') +
                            " <TD> " + std::string(50, 'b') + "\r\n     \r\n</TABLE>\r\n" +
                            std::string(30, '-'));
}

// A table that no longer fits ends with the beep of the refused row, left
// unclosed: the document has no room for more.
TEST_F(DbfImportTest, AFullDocumentEndsTheTableWhereItStands) {
  std::string lines;
  while (lines.size() < kMaxTextLength - 40) lines += "xxxxxxxx\r\n";
  ASSERT_EQ(lines.size(), kMaxTextLength - 40);
  doc.ReplaceText(lines, 0, 0);
  doc.SetSelection(0, 0);
  Import(Codes(5));
  EXPECT_EQ(doc.Text(), "<TABLE>\r\n <TR> <TH> KOD\r\n <TR>  <TD> 1\r\n" + lines);
  EXPECT_EQ(platform.beeps, 1);
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace vix
