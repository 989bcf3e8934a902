#include "editor/search.h"

#include <algorithm>
#include <string>

#include "editor/character_lower_case.h"
#include "editor/document_characters.h"
#include "editor/document_window.h"
#include "editor/text_view.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr const char* kErrorCaption = "Chyba";
constexpr const char* kSearchCaption = "Hledání";
constexpr std::size_t kShownPatternLength = 60;

bool IsLineBreakChar(DocTextView text, std::size_t i) {
  if (text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n';
  if (text[i] == '\n') return i > 0 && text[i - 1] == '\r';
  return false;
}

// Looks for a pattern in text the way a line-by-line search would see it:
// a hit lies within one line, i.e. holds no character of a CR LF pair.
class LineMatcher {
 public:
  LineMatcher(DocTextView pattern, CaseSensitivity sensitivity)
      : ignore_case_(sensitivity == CaseSensitivity::Ignore),
        pattern_(ignore_case_ ? LowerCharacters(pattern) : DocText(pattern)) {}

  std::size_t Length() const { return pattern_.size(); }

  // The first hit at or after `from`, or npos.
  std::size_t Next(DocTextView text, std::size_t from) const {
    for (std::size_t p = Candidate(text, from); p != DocTextView::npos;
         p = Candidate(text, p + 1)) {
      if (WithinOneLine(text, p)) return p;
    }
    return DocTextView::npos;
  }

 private:
  std::size_t Candidate(DocTextView text, std::size_t from) const {
    if (from > text.size()) return DocTextView::npos;
    if (!ignore_case_) return text.find(pattern_, from);
    const std::size_t n = pattern_.size();
    const char32_t first = pattern_[0];
    for (std::size_t p = from; p + n <= text.size(); ++p) {
      if (LowerCharacter(text[p]) == first && RestMatches(text, p)) return p;
    }
    return DocTextView::npos;
  }

  bool RestMatches(DocTextView text, std::size_t p) const {
    for (std::size_t i = 1; i < pattern_.size(); ++i) {
      if (LowerCharacter(text[p + i]) != pattern_[i]) return false;
    }
    return true;
  }

  bool WithinOneLine(DocTextView text, std::size_t p) const {
    for (std::size_t i = p; i < p + pattern_.size(); ++i)
      if (IsLineBreakChar(text, i)) return false;
    return true;
  }

  bool ignore_case_;
  DocText pattern_;
};

CaseSensitivity SensitivityOf(const SearchRecord& record) {
  return record.case_sensitive ? CaseSensitivity::Match : CaseSensitivity::Ignore;
}

void ReportNotFound(Platform& platform, std::u32string_view pattern) {
  const std::string shown = DocumentCharactersToUtf8(pattern.substr(0, kShownPatternLength));
  platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kErrorCaption,
                       "Řetězec \"" + shown + "\" nenalezen.");
}

// The outcome of replacing every occurrence from a position on, one after
// the other: each search starts after the previous replacement, and a
// replacement that would pass the length limit is refused and its
// occurrence stays (selected, when it is the last one).
struct Replacements {
  DocText text;
  std::size_t sel_start = 0, sel_end = 0;
  int found = 0, refused = 0;
};

Replacements ReplaceOccurrences(DocTextView text, std::size_t from, const LineMatcher& matcher,
                                DocTextView replacement) {
  Replacements r;
  r.text.reserve(kMaxTextLength);
  const std::size_t found_length = matcher.Length();
  std::size_t copied = 0, length = text.size();
  for (std::size_t p = matcher.Next(text, from); p != DocTextView::npos;
       p = matcher.Next(text, copied)) {
    ++r.found;
    r.text.append(text, copied, p - copied);
    copied = p + found_length;
    if (length - found_length + replacement.size() > kMaxTextLength) {
      ++r.refused;
      r.text.append(text, p, found_length);
      r.sel_start = r.text.size() - found_length;
    } else {
      r.text += replacement;
      length = length - found_length + replacement.size();
      r.sel_start = r.text.size();
    }
    r.sel_end = r.text.size();
  }
  r.text.append(text, copied);
  return r;
}

// A record's text as the document holds it: a character its encoding
// cannot hold becomes a numeric character reference, as when typed.
DocText InDocument(const DocumentWindow& doc, std::u32string_view text) {
  return ToDocumentCharacters(text, doc.Encoding().text);
}

// The replacement as it may enter the text: a dialog field ends at its first
// NUL, and the text never holds one.
DocText ReplacementIn(const DocumentWindow& doc, const SearchRecord& record) {
  const std::u32string_view text = record.replace_text;
  return InDocument(doc, text.substr(0, text.find(U'\0')));
}

// Replace all without questions, built in one pass and shown with one
// repaint, ending as replacing one occurrence after the other would.
void ReplaceAllAtOnce(TextView& view, const SearchRecord& record) {
  DocumentWindow& doc = view.Document();
  const LineMatcher matcher(InDocument(doc, record.search_text), SensitivityOf(record));
  if (matcher.Length() == 0) return;
  const Replacements r =
      ReplaceOccurrences(doc.Characters(), doc.SelEnd(), matcher, ReplacementIn(doc, record));
  if (r.found == 0) return;
  for (int i = 0; i < r.refused; ++i) doc.platform().Beep();
  const auto start = static_cast<std::uint16_t>(r.sel_start);
  const auto end = static_cast<std::uint16_t>(r.sel_end);
  if (r.found > r.refused) {
    doc.ReplaceText(r.text, start, end);
  } else {
    doc.SetSelection(start, end);
    view.RepaintAll();
  }
  view.ScrollCaretIntoView();
}

enum class Step { Continue, Stop };

// What happens to an occurrence that Search has just selected.
Step HandleOccurrence(TextView& view, const SearchRecord& record) {
  DocumentWindow& doc = view.Document();
  view.RepaintAll();
  if (!record.is_replace) return Step::Continue;
  if (record.prompt_on_replace) {
    const MessageAnswer answer =
        doc.platform().ShowMessage(MessageIcon::Question, MessageButtons::YesNoCancel,
                                   kSearchCaption, "Zaměnit tento výskyt?");
    if (answer == MessageAnswer::Cancel) return Step::Stop;
    if (answer != MessageAnswer::Yes) return Step::Continue;
  }
  doc.InsertText(ReplacementIn(doc, record));
  return Step::Continue;
}

void ShowCaretWithoutSelection(TextView& view) {
  if (view.Document().SelStart() == view.Document().SelEnd()) view.RestoreCaret();
}

}  // namespace

std::uint16_t Search(TextView& view, std::uint16_t start, std::u32string_view pattern,
                     CaseSensitivity sensitivity) {
  DocumentWindow& doc = view.Document();
  const LineMatcher matcher(InDocument(doc, pattern), sensitivity);
  if (matcher.Length() == 0) return kNotFound;
  if (start == kFromSelEnd) start = doc.SelEnd();
  const std::size_t p = matcher.Next(doc.Characters(), start);
  if (p == DocTextView::npos) return kNotFound;
  const auto pos = static_cast<std::uint16_t>(p);
  doc.SetSelection(pos, static_cast<std::uint16_t>(p + matcher.Length()));
  view.ScrollCaretIntoView();
  return pos;
}

void DoSearch(TextView& view, const SearchRecord& record) {
  Platform& platform = view.Document().platform();
  if (record.search_text.empty()) {
    platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kErrorCaption,
                         "Pro hledání je třeba specifikovat řetězec");
    return;
  }
  const bool replace_all = record.is_replace && record.replace_all;
  if (replace_all && !record.prompt_on_replace) {
    ReplaceAllAtOnce(view, record);
    return;
  }
  do {
    if (Search(view, kFromSelEnd, record.search_text, SensitivityOf(record)) == kNotFound) {
      if (!replace_all) ReportNotFound(platform, record.search_text);
      return;
    }
    if (HandleOccurrence(view, record) == Step::Stop) return;
  } while (replace_all);
}

namespace {

// The find or the replace dialog, then one pass with what it set.
void SearchWithDialog(TextView* active, SearchRecord& record,
                      bool (*edit)(Platform&, SearchRecord&), bool is_replace) {
  if (!active) return;
  active->HideCaret();
  if (edit(active->Document().platform(), record)) {
    record.is_replace = is_replace;
    DoSearch(*active, record);
  }
  ShowCaretWithoutSelection(*active);
}

}  // namespace

void FindCommand(TextView* active, SearchRecord& record) {
  SearchWithDialog(active, record, &EditFind, false);
}

void ReplaceCommand(TextView* active, SearchRecord& record) {
  SearchWithDialog(active, record, &EditReplace, true);
}

void FindNextCommand(TextView* active, const SearchRecord& record) {
  if (!active) return;
  active->HideCaret();
  DoSearch(*active, record);
  ShowCaretWithoutSelection(*active);
}

void GoToLineCommand(TextView* active, GoToLineRecord& record) {
  if (!active) return;
  DocumentWindow& doc = active->Document();
  if (!AskLineNumber(doc.platform(), record)) return;
  const std::int32_t line = std::min<std::int32_t>(record.line, doc.GetLineCount());
  const std::uint16_t pos = doc.GetLineStart(static_cast<std::uint16_t>(line - 1));
  doc.SetSelection(pos, pos);
  active->ScrollCaretIntoView();
}

}  // namespace vix
