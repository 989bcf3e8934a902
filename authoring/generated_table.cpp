#include "authoring/generated_table.h"

#include <string>
#include <string_view>

#include "authoring/cell_attributes.h"
#include "authoring/insertion.h"
#include "dialogs/cell_dialogs.h"
#include "dialogs/table_setup_dialog.h"
#include "editor/document_window.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr std::string_view kPlainTable = "<TABLE border=5 cellspacing=2>\r\n";
constexpr std::string_view kWideTable =
    "<TABLE border=5 cellspacing=2 cellpadding=2 width=95%>\r\n";
constexpr std::string_view kTableEnd = "\r\n</TABLE>";
constexpr const char* kRowCaption = "Definice parametrů řádku ";

// Collects the table's text and writes it into the document when asked: the
// first write brings the TABLE element around it, later ones go in at the
// caret the previous one left.
class TableWriter {
 public:
  TableWriter(DocumentWindow& doc, std::string_view table_start)
      : doc_(doc), pending_(table_start) {}

  void Add(std::string_view text) { pending_ += text; }

  // False when the text did not fit (the document beeped).
  bool Write() {
    if (!started_) {
      started_ = true;
      pending_ += kTableEnd;
      return Insert(static_cast<std::uint8_t>(kTableEnd.size()));
    }
    return pending_.empty() || Insert(0);
  }

 private:
  bool Insert(std::uint8_t back_off) {
    const bool written = InsertLiteral(&doc_, pending_, back_off);
    pending_.clear();
    return written;
  }

  DocumentWindow& doc_;
  std::string pending_;
  bool started_ = false;
};

struct Generator {
  TableWriter& out;
  Platform& platform;
  GeneratedTableRecords& records;
  ColorPicker& picker;

  const TableSetup& setup() const { return records.setup; }

  // The attributes of a row or cell from its dialog, shown once what is
  // written so far stands in the document. False ends the table.
  bool AskRow(int row) {
    if (!out.Write()) return false;
    const std::string caption = kRowCaption + std::to_string(row);
    if (!EditRowOrColumn(platform, caption, records.row, picker)) return false;
    out.Add(CellAttributeText(records.row) + CellBackgroundText(records.row));
    return true;
  }

  bool AskCell() {
    if (!out.Write()) return false;
    records.cell.text.clear();
    if (!EditCell(platform, records.cell, picker)) return false;
    out.Add(CellAttributeText(records.cell.cell) + CellBackgroundText(records.cell.cell));
    return true;
  }

  bool Row(int i) {
    out.Add(" <TR");
    if (setup().enter_data && !AskRow(i)) return false;
    out.Add("> ");
    for (int j = 1; j <= setup().columns; ++j) {
      const bool heading =
          (i == 1 && setup().first_row_headings) || (j == 1 && setup().first_column_headings);
      out.Add(heading ? "<TH" : "<TD");
      if (setup().enter_data && !AskCell()) return false;
      out.Add(">");
      if (setup().enter_data) out.Add(records.cell.text);
      out.Add(" ");
    }
    return true;
  }

  void Run() {
    for (int i = 1; i <= setup().rows; ++i) {
      if (!Row(i)) return;
      if (i < setup().rows) {
        out.Add("\r\n");
        platform.Beep();
      }
    }
    out.Write();
  }
};

}  // namespace

void GenerateTable(DocumentWindow* doc, Platform& platform, GeneratedTableRecords& records,
                   ColorPicker& picker) {
  if (!doc) return;
  if (!EditTableSetup(platform, records.setup)) return;
  TableWriter out(*doc, records.setup.more_parameters ? kWideTable : kPlainTable);
  Generator{out, platform, records, picker}.Run();
}

}  // namespace vix
