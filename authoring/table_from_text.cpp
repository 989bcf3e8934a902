#include "authoring/table_from_text.h"

#include <algorithm>

#include "dialogs/table_from_text_dialog.h"
#include "platform/platform.h"

namespace vix {
namespace {

// A cell tag is put on a line of its own when its line is longer than this.
constexpr std::size_t kLongLine = 120;
constexpr std::string_view kContinuation = "\r\n      ";
constexpr std::string_view kEmptyTable = " <TR><TH>", kEmptyTableEnd = "\r\n</TABLE>\r\n";
constexpr std::string_view kTableEnd = "</TABLE>\r\n";

void AddNumber(std::string& tag, const char* name, std::int32_t n, const char* unit = "") {
  if (n >= 0) tag += std::string(" ") + name + "=" + std::to_string(n) + unit;
}

// Walks the selected lines once, copying the text into the table and adding
// the tags on the way. Positions are those of the original text.
class TableBuilder {
 public:
  TableBuilder(DocTextView text, std::size_t start, std::size_t end,
               const TableFromTextParams& params)
      : text_(text), start_(start), end_(std::min(end, text.size())), params_(params) {}

  TableText Build() {
    copied_ = start_;
    column_ = start_ - LineStart(start_);
    // Every line gains its row and cell tags: room for all at once.
    out_.reserve(2 * (end_ - start_) + 64);
    Emit(TableTag(params_));
    if (start_ >= end_) {
      Emit(kEmptyTable);
      const std::size_t caret = out_.size();
      Emit(kEmptyTableEnd);
      return {std::move(out_), caret};
    }
    // How far into its line each row starts.
    std::size_t indent = start_ - LineStart(start_);
    std::size_t line = LineStart(start_);
    while (line < end_) {
      const std::size_t row_start = line + std::min(indent, LineEnd(line) - line);
      if (row_start >= end_) break;
      line = Row(row_start, indent);
    }
    CopyTo(end_);
    Emit(kTableEnd);
    const std::size_t caret = out_.size();
    return {std::move(out_), caret};
  }

 private:
  // One row from `s`; returns the start of the line after it. A row that
  // went on over a tag's line break makes later rows start at their line's
  // start.
  std::size_t Row(std::size_t s, std::size_t& indent) {
    ++row_;
    line_end_ = LineEnd(s);
    stop_ = std::min(line_end_, end_);
    CopyTo(s);
    open_kind_ = FirstCellIsHeading() ? 'H' : 'D';
    Emit(open_kind_ == 'H' ? " <TR> <TH>" : " <TR> <TD>");
    std::size_t j = SkipBlanks(s);
    while (true) {
      j = ScanCell(j, indent);
      if (j >= stop_) break;
      j = StepOverSeparator(j);
      if (j >= stop_) break;
      OpenCell(j);
      j = SkipBlanks(j);
    }
    if (params_.end_tags) {
      CopyTo(stop_);
      Emit(EndTag());
      Emit("</TR>");
    }
    return line_end_ + 2;
  }

  bool FirstCellIsHeading() const {
    return (row_ == 1 && params_.headers_first_row) || params_.headers_first_column;
  }

  // Advances to the separator that ends the cell at `j`, or to the end of
  // the row. A tag is never cut; one left open at the line end goes on at
  // the next line when that lies in the selection.
  std::size_t ScanCell(std::size_t j, std::size_t& indent) {
    while (j < stop_) {
      if (text_[j] == '<') {
        j = TagEnd(j + 1, indent);
      } else if (IsSeparator(j)) {
        return j;
      } else {
        ++j;
      }
    }
    return j;
  }

  std::size_t TagEnd(std::size_t j, std::size_t& indent) {
    while (true) {
      const std::size_t close = text_.substr(0, stop_).find(U'>', j);
      if (close != DocTextView::npos) return close + 1;
      if (stop_ != line_end_ || line_end_ + 2 >= end_) return stop_;
      j = line_end_ + 2;
      line_end_ = LineEnd(j);
      stop_ = std::min(line_end_, end_);
      indent = 0;
    }
  }

  bool IsSeparator(std::size_t j) const {
    if (text_[j] == '\t') return true;
    if (text_[j] != ' ') return false;
    return !params_.double_blank_separates || (j + 1 < stop_ && text_[j + 1] == ' ');
  }

  std::size_t StepOverSeparator(std::size_t j) const {
    ++j;
    if (j < stop_ && text_[j] == ' ') ++j;
    return j;
  }

  std::size_t SkipBlanks(std::size_t j) const {
    while (j < stop_ && (text_[j] == ' ' || text_[j] < 9)) ++j;
    return j;
  }

  // The tags of a new cell at `j`, on a line of their own when the line
  // they would stand on is long.
  void OpenCell(std::size_t j) {
    CopyTo(j);
    if (column_ + (line_end_ - j) > kLongLine) Emit(kContinuation);
    if (params_.end_tags) Emit(EndTag());
    open_kind_ = row_ == 1 && params_.headers_first_row ? 'H' : 'D';
    Emit(open_kind_ == 'H' ? "<TH>" : "<TD>");
  }

  std::string EndTag() const { return std::string("</T") + open_kind_ + ">"; }

  std::size_t LineStart(std::size_t pos) const {
    const std::size_t lf = pos == 0 ? DocTextView::npos : text_.rfind(U'\n', pos - 1);
    return lf == DocTextView::npos ? 0 : lf + 1;
  }

  std::size_t LineEnd(std::size_t pos) const {
    return std::min(text_.find(U'\r', pos), text_.size());
  }

  // Copies the original text up to `pos` into the table.
  void CopyTo(std::size_t pos) {
    if (pos <= copied_) return;
    Append(text_.substr(copied_, pos - copied_));
    copied_ = pos;
  }

  void Emit(std::string_view ascii) {
    for (const char c : ascii) out_.push_back(static_cast<unsigned char>(c));
    FollowColumn(ascii.size(), ascii.rfind('\n'));
  }

  void Append(DocTextView piece) {
    out_.append(piece);
    FollowColumn(piece.size(), piece.rfind(U'\n'));
  }

  // Keeps `column_`, the length of the table's last line, counting what the
  // document holds before the selection on that line.
  void FollowColumn(std::size_t added, std::size_t last_lf) {
    column_ = last_lf == std::string_view::npos ? column_ + added : added - last_lf - 1;
  }

  DocTextView text_;
  std::size_t start_, end_;
  const TableFromTextParams& params_;
  DocText out_;
  std::size_t copied_ = 0;
  std::size_t column_ = 0;
  std::size_t line_end_ = 0;  // the row's current line ends here in the document
  std::size_t stop_ = 0;      // and the walk sees it up to here
  int row_ = 0;
  char open_kind_ = 'D';
};

}  // namespace

std::string TableTag(const TableFromTextParams& params) {
  std::string tag = "<TABLE";
  AddNumber(tag, "border", params.border);
  AddNumber(tag, "cellspacing", params.spacing);
  AddNumber(tag, "cellpadding", params.padding);
  AddNumber(tag, "width", params.width_percent, "%");
  if (params.color_wanted && !params.color_text.empty()) tag += " bgcolor=" + params.color_text;
  return tag + ">\r\n";
}

TableText BuildTableFromText(DocTextView text, std::size_t start, std::size_t end,
                             const TableFromTextParams& params) {
  return TableBuilder(text, start, end, params).Build();
}

void TableFromText(DocumentWindow* doc, Platform& platform, ColorPicker& picker) {
  if (!doc) return;
  const std::uint16_t s = doc->SelStart(), e = doc->SelEnd();
  TableFromTextParams params;
  const TableSource source = s == e ? TableSource::kNoSelection : TableSource::kSelection;
  if (!EditTableFromText(platform, params, source, picker)) return;
  const TableText table = BuildTableFromText(doc->Characters(), s, e, params);
  if (doc->GetTextLength() - (e - s) + table.text.size() > kMaxTextLength) {
    platform.Beep();
    return;
  }
  doc->CopyToClipboard();
  doc->BeginEdit();
  doc->SetSelection(s, e);
  doc->InsertText(table.text);
  const auto caret = static_cast<std::uint16_t>(s + table.caret);
  doc->SetSelection(caret, caret);
  doc->EndEdit();
}

}  // namespace vix
