#include "authoring/dbf_import.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/cell_attributes.h"
#include "authoring/insertion.h"
#include "dialogs/cell_dialogs.h"
#include "dialogs/current_directory_keeper.h"
#include "editor/codepage.h"
#include "editor/document_window.h"
#include "platform/busy_cursor.h"
#include "platform/platform.h"
#include "tools/dbf_file.h"

namespace vix {
namespace {

constexpr std::string_view kPattern = "*.dbf";
constexpr std::string_view kMessageCaption = "DBF Import";
constexpr std::string_view kEndAdvice = "Z bezpečnostních důvodů doporučuji ukončit program.";
constexpr const char* kGeneralCaption = "Definujte obecné parametry buněk";
constexpr const char* kColumnCaption = "Definujte parametry sloupce ";
constexpr std::size_t kMaxColumns = 30;
constexpr std::size_t kMaxValue = 251;
constexpr std::size_t kLongLine = 120;
constexpr std::string_view kLineBreak = "\r\n     ";

bool IsDigits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A value as its cell shows it: at most 251 characters without the blanks
// around them, control characters as blanks (a line break inside a value
// would tear the document's CR LF pairs apart), and a date YYYYMMDD as
// DD.MM.YYYY.
std::string CellText(std::string_view value, char type) {
  std::string text(value.substr(0, kMaxValue));
  std::ranges::replace_if(
      text, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }, ' ');
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  text.erase(text.find_last_not_of(' ') + 1);
  if (type == 'D' && text.size() == 8 && IsDigits(text))
    text = text.substr(6, 2) + "." + text.substr(4, 2) + "." + text.substr(0, 4);
  return text;
}

// Types the table a row at a time at the caret, and knows how long the
// caret's line has grown, counting the text that stands behind the caret.
class TableTyping {
 public:
  explicit TableTyping(DocumentWindow& doc) : doc_(doc) {
    const std::uint16_t caret = doc.SelStart();
    const std::uint16_t line = doc.GetLineFromPos(caret);
    const std::uint16_t start = doc.GetLineStart(line);
    column_ = caret - start;
    behind_ = start + doc.GetLineLength(line) - caret;
  }

  void Add(std::string_view text) {
    pending_ += text;
    const std::size_t feed = text.rfind('\n');
    column_ = feed == std::string_view::npos ? column_ + text.size() : text.size() - feed - 1;
  }
  // A line longer than 120 characters goes on on the next, indented.
  void BreakLongLine() {
    if (column_ + behind_ > kLongLine) Add(kLineBreak);
  }
  // Types what was added; false when it did not fit (the document beeped).
  bool Type() {
    const bool typed = pending_.empty() || InsertLiteral(&doc_, pending_, 0);
    pending_.clear();
    return typed;
  }

 private:
  DocumentWindow& doc_;
  std::string pending_;
  std::size_t column_ = 0;
  std::size_t behind_ = 0;
};

// One import from an open table. Each step says whether the import goes
// on; a read failure is kept in `fault`.
struct TableImport {
  Platform& platform;
  ColorPicker& picker;
  DbfTable& table;
  TableTyping out;
  std::size_t columns = std::min(table.Fields().size(), kMaxColumns);
  // The rows' attributes, then each column's.
  std::array<CellParams, kMaxColumns + 1> cells{};
  std::optional<DbfFault> fault;

  bool Shown(std::size_t i) const { return table.Fields()[i].type != 'M'; }

  bool TypeHeadings() {
    out.Add("<TABLE>\r\n <TR>");
    for (std::size_t i = 0; i < columns; ++i) {
      if (!Shown(i)) continue;
      out.Add(" <TH> ");
      out.Add(CellText(table.Fields()[i].name, 'C'));
      out.BreakLongLine();
    }
    out.Add("\r\n");
    return out.Type();
  }

  // Only the rows' dialog stops the import; a column's Cancel keeps the
  // column's defaults.
  bool AskCellAttributes() {
    if (!EditRowOrColumn(platform, kGeneralCaption, cells[0], picker)) return false;
    for (std::size_t i = 0; i < columns; ++i)
      EditRowOrColumn(platform, kColumnCaption + Cp1250ToUtf8(table.Fields()[i].name), cells[i + 1],
                      picker);
    return true;
  }

  void AddRow(const std::vector<std::string>& values) {
    out.Add(" <TR" + CellAttributeText(cells[0]) + CellBackgroundText(cells[0]) + "> ");
    for (std::size_t i = 0; i < columns; ++i) {
      if (!Shown(i)) continue;
      const CellParams& cell = cells[i + 1];
      out.Add(" <TD" + CellAttributeText(cell) + CellBackgroundText(cell) + "> ");
      out.Add(CellText(values[i], table.Fields()[i].type));
      out.BreakLongLine();
    }
    out.Add("\r\n");
  }

  // Ends early, the table still closed, at a key press.
  bool TypeRows() {
    const BusyCursor busy(platform);
    std::vector<std::string> values;
    for (std::uint32_t k = 1; k <= table.RecordCount(); ++k) {
      fault = table.ReadRecord(k, values);
      if (fault) return false;
      AddRow(values);
      if (!out.Type()) return false;
      if (platform.KeyPressedMeanwhile()) break;
    }
    out.Add("</TABLE>\r\n");
    return out.Type();
  }

  void Run() {
    if (TypeHeadings() && AskCellAttributes()) TypeRows();
  }
};

DbfImportEnd ReportFault(Platform& platform, DbfFault fault) {
  platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kMessageCaption,
                       DbfFaultMessage(fault));
  const MessageAnswer end = platform.ShowMessage(MessageIcon::Question, MessageButtons::YesNo,
                                                 kMessageCaption, kEndAdvice);
  return end == MessageAnswer::Yes ? DbfImportEnd::kEndProgram : DbfImportEnd::kDone;
}

}  // namespace

DbfImportEnd ImportDbfTable(DocumentWindow* doc, Platform& platform, ColorPicker& picker) {
  if (!doc) return DbfImportEnd::kDone;
  const CurrentDirectoryKeeper directory;
  const std::optional<std::string> path = platform.ChooseFile(FileDialogKind::Open, kPattern);
  if (!path) return DbfImportEnd::kDone;
  DbfFile file;
  if (auto fault = file.Open(platform.Files(), *path)) return ReportFault(platform, *fault);
  TableImport import{platform, picker, file.table(), TableTyping(*doc)};
  import.Run();
  return import.fault ? ReportFault(platform, *import.fault) : DbfImportEnd::kDone;
}

}  // namespace vix
