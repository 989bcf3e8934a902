/*
 * Checks HTML markup line by line with a scanner whose tag, quote and open-element state carries
 * across CR LF lines. It stops at the first problem and reports its code, text, absolute position
 * and line. Open elements sit on a stack above a sentinel: an end tag pops optional-end elements
 * implicitly but fails on one whose end is required. The document's characters are first mapped
 * one-to-one to bytes, so positions match the document. DocumentCheck runs this with progress in
 * the status line, warns of a contradicting META charset, moves the caret to a problem and returns
 * a status hold only then.
 */
#include "authoring/document_check.h"

#include <algorithm>
#include <array>
#include <vector>

#include "editor/codepage.h"
#include "editor/document_window.h"
#include "editor/encoding_detection.h"
#include "editor/tag_classes.h"
#include "editor/text_view.h"
#include "furniture/status_line.h"
#include "platform/busy_cursor.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr std::string_view kCaption = "Kontrola dokumentu";
constexpr std::string_view kProgressText = "Probíhá kontrola syntaxe HTML dokumentu...";
constexpr std::string_view kSuffix =
    "\r\n\r\n(Tato funkce je ve tvorbě. Autor se rád dozví všechny náměty a připomínky k ní.)";

// Texts by code; code 5 is composed around the open tag's name and line.
constexpr std::array<std::string_view, 14> kTexts = {
    "Kontrola proběhla v pořádku. Dokument je Ok.",
    "Chybně umístěná koncová závorka.",
    "Chybně umístěné uvozovky.",
    "Chybný název tagu.",
    "Tento tag nemá mít koncovou část.",
    "",
    "Tento tag nemá uvozovací část.",
    "Uvozovky bez ukončení.",
    "Přebytečná závorka <.",
    "Uvozovky v tagu by měly následovat za rovnítkem.",
    "Chybný znak před rovnítkem",
    "Chybný znak za rovnítkem",
    "Tento tag již v tomto místě platí (chybí koncová část nebo přebývá tato počáteční).",
    "Při použití tagu FRAMESET nelze použít zároveň tag BODY"};

// Codes index kTexts, so each value must equal its text's position. Code 5's empty text is
// replaced by FailEndMissing.
enum Code {
  kOk = 0,
  kStrayCloseBracket = 1,
  kStrayQuote = 2,
  kBadName = 3,
  kEndOfEmptyTag = 4,
  kEndMissing = 5,
  kNoStartTag = 6,
  kOpenQuote = 7,
  kStrayOpenBracket = 8,
  kQuoteNotAfterEquals = 9,
  kBadBeforeEquals = 10,
  kBadAfterEquals = 11,
  kAlreadyOpen = 12,
  kBodyWithFrameset = 13,
};

// Only the first 2999 characters (kLineBuffer - 1) of a line are scanned; the rest of a longer
// line is ignored.
constexpr std::size_t kLineBuffer = 3000;
// A name stops at 10 characters. A longer name then fails, because its 11th character is a name
// character rather than a blank or '>'.
constexpr std::size_t kMaxName = 10;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// Only the digits 1 to 7 count, so in "<H8>" the name ends at the 8 and fails as a bad name.
bool IsNameChar(char c) { return c == '!' || (c >= '1' && c <= '7') || IsLetter(c); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// NUL stands for the end of the line, as in the line buffer.
bool StartsValue(char c) {
  // NUL counts as a value start, so an '=' at the end of a line passes and its value may follow on
  // the next line.
  return c == '\0' || c == '"' || c == '#' || c == '+' || c == '-' || IsDigit(c) || IsLetter(c);
}

struct OpenElement {
  std::string name;
  bool end_required;
  int line;  // 1-based line of the start tag
};

// The scan state carried from line to line; a tag may span several lines.
class DocumentScanner {
 public:
  // Lines must come in order, each with its absolute start offset, and Finish is called once after
  // the last line.
  void ScanLine(std::string_view line, std::size_t line_start, int line_number);
  void Finish(std::size_t end_pos);
  bool Failed() const { return result_.code != kOk; }
  DocumentCheckResult Result() const;

 private:
  // Reading past the line end gives NUL, so look-ahead needs no bounds checks.
  char At(std::size_t i) const { return i < line_.size() ? line_[i] : '\0'; }
  std::size_t OutsideTag(std::size_t i);
  std::size_t BeginTag(std::size_t i);
  std::size_t InsideTag(std::size_t i);
  std::size_t InsideQuote(std::size_t i);
  void EndTag(std::size_t i);
  void CheckQuote(std::size_t i);
  void CheckEquals(std::size_t i);
  void ProcessTag(const std::string& name, bool closing, std::size_t pos);
  void OpenTag(const std::string& name, std::size_t pos);
  void CloseTag(const std::string& name, std::size_t pos);
  void Fail(Code code, std::size_t line_pos) { FailAt(code, line_start_ + line_pos); }
  void FailAt(Code code, std::size_t absolute_pos);
  void FailEndMissing(std::size_t absolute_pos);

  std::string_view line_;
  std::size_t line_start_ = 0;
  int line_number_ = 0;
  bool in_tag_ = false;
  bool bang_tag_ = false;      // comment or declaration: quotes and "=" are not examined
  bool opened_entry_ = false;  // the tag being read pushed an entry on the stack
  bool in_quote_ = false;
  std::size_t quote_pos_ = 0;  // just after the opening quote, absolute
  bool body_seen_ = false, frameset_seen_ = false;
  // The bottom entry is a sentinel that is never matched or removed.
  std::vector<OpenElement> stack_{{"-", false, 0}};
  DocumentCheckResult result_;
};

void DocumentScanner::ScanLine(std::string_view line, std::size_t line_start, int line_number) {
  line_ = line;
  line_start_ = line_start;
  line_number_ = line_number;
  // Each handler returns the next index to read. Scanning stops at the first failure, and the rest
  // of the line is left unread.
  for (std::size_t i = 0; i < line_.size() && !Failed();)
    i = in_tag_ ? InsideTag(i) : OutsideTag(i);
}

std::size_t DocumentScanner::OutsideTag(std::size_t i) {
  switch (line_[i]) {
    case '>':
      Fail(kStrayCloseBracket, i);
      break;
    case '"':
      Fail(kStrayQuote, i);
      break;
    case '<':
      // BeginTag starts just after the '<'.
      return BeginTag(i + 1);
  }
  return i + 1;
}

std::size_t DocumentScanner::BeginTag(std::size_t i) {
  // Reset here so that a tag which pushed nothing (an empty or closing tag) never pops at its
  // "/>".
  opened_entry_ = false;
  // An XML declaration or processing instruction is passed over like a
  // comment: nothing in it is a tag name, a quote or an attribute.
  if (At(i) == '?') {
    bang_tag_ = in_tag_ = true;
    return i + 1;
  }
  // '!' is read as a one-character name, so "<!--" and "<!DOCTYPE" both give the name "!" and skip
  // the check of what follows it.
  bang_tag_ = At(i) == '!';
  const bool closing = At(i) == '/';
  if (closing) ++i;
  std::string name;
  while (name.size() < kMaxName && name != "!" && IsNameChar(At(i))) name += Upper(At(i++));
  const unsigned char next = static_cast<unsigned char>(At(i));
  const bool ends_empty = next == '/' && At(i + 1) == '>';  // <BR/>
  // A name must be followed by a blank, a control byte, the line end, '>' or "/>". In "<A," the
  // ',' fails as a bad name at the ','.
  if (name.empty() || (name != "!" && next > ' ' && next != '>' && !ends_empty)) {
    Fail(kBadName, i);
    // in_tag_ stays false, and the scan stops because Failed now holds.
    return i;
  }
  in_tag_ = true;
  ProcessTag(name, closing, i);
  return i;
}

std::size_t DocumentScanner::InsideTag(std::size_t i) {
  if (in_quote_) return InsideQuote(i);
  switch (line_[i]) {
    case '<':
      // The position reported is just after the extra '<'.
      Fail(kStrayOpenBracket, i + 1);
      break;
    case '>':
      EndTag(i);
      break;
    case '"':
      if (!bang_tag_) CheckQuote(i);
      break;
    case '=':
      // An '=' at the line's start is not checked, because this line has no character before it.
      if (!bang_tag_ && i > 0) CheckEquals(i);
      break;
  }
  return i + 1;
}

std::size_t DocumentScanner::InsideQuote(std::size_t i) {
  if (line_[i] == '"')
    in_quote_ = false;
  else if (line_[i] == '>')
    FailAt(kOpenQuote, quote_pos_);
  return i + 1;
}

// "/>" ends an empty element (<BR/>, <IMG SRC=x />): whatever its name, it
// has no content and no end tag, so its start tag leaves nothing open.
void DocumentScanner::EndTag(std::size_t i) {
  in_tag_ = false;
  // Only the entry this tag pushed is popped, and only when '/' directly precedes '>'. For
  // example, "<P />" removes the P entry it opened.
  if (opened_entry_ && i > 0 && line_[i - 1] == '/') stack_.pop_back();
  opened_entry_ = false;
}

// A quote inside a tag must open a value.
void DocumentScanner::CheckQuote(std::size_t i) {
  // A quote at one of the line's first two positions is accepted without looking back, which also
  // keeps line_[i - 2] in range.
  const bool opens_value =
      i <= 1 || line_[i - 1] == '=' || (IsBlank(line_[i - 1]) && line_[i - 2] == '=');
  if (!opens_value) return Fail(kQuoteNotAfterEquals, i);
  in_quote_ = true;
  // Stored as an absolute position, so an unterminated quote is reported there even when the scan
  // ends lines later.
  quote_pos_ = line_start_ + i + 1;
}

// An attribute name comes before "=", a value after it (possibly after one blank).
void DocumentScanner::CheckEquals(std::size_t i) {
  const char before = line_[i - 1];
  if (!IsLetter(before) && !(IsBlank(before) && i >= 2 && IsLetter(line_[i - 2])))
    return Fail(kBadBeforeEquals, i);
  const char after = At(i + 1);
  // This failure is reported two characters past the '='.
  if (!StartsValue(after) && !(IsBlank(after) && StartsValue(At(i + 2))))
    Fail(kBadAfterEquals, i + 2);
}

void DocumentScanner::ProcessTag(const std::string& name, bool closing, std::size_t pos) {
  if (closing)
    CloseTag(name, pos);
  else
    OpenTag(name, pos);
  if (Failed()) return;
  // BODY and FRAMESET anywhere in the document, in either order and as start or end tags, fail at
  // the second of them.
  body_seen_ = body_seen_ || name == "BODY";
  frameset_seen_ = frameset_seen_ || name == "FRAMESET";
  if (body_seen_ && frameset_seen_) Fail(kBodyWithFrameset, pos);
}

void DocumentScanner::OpenTag(const std::string& name, std::size_t pos) {
  // Empty tags push nothing. Optional-end tags push an entry that a later end tag may pop
  // implicitly. NoNesting tags fail when the same name is already open above the sentinel.
  switch (ClassOfTag(name)) {
    case TagClass::Empty:
      return;
    case TagClass::OptionalEnd:
      stack_.push_back({name, false, line_number_});
      opened_entry_ = true;
      return;
    case TagClass::NoNesting:
      if (std::any_of(stack_.begin() + 1, stack_.end(),
                      [&](const OpenElement& e) { return e.name == name; }))
        return Fail(kAlreadyOpen, pos);
      break;
    case TagClass::Other:
      break;
  }
  stack_.push_back({name, true, line_number_});
  opened_entry_ = true;
}

// An end tag closes its element and, implicitly, every optional-end element
// opened inside it.
void DocumentScanner::CloseTag(const std::string& name, std::size_t pos) {
  if (ClassOfTag(name) == TagClass::Empty) return Fail(kEndOfEmptyTag, pos);
  if (stack_.size() == 1) return Fail(kNoStartTag, pos);
  // With the stack holding sentinel, UL and LI (optional end), "</UL>" pops LI and then UL. With
  // sentinel, B and I (both required), "</B>" fails and names I.
  while (stack_.back().name != name) {
    if (stack_.back().end_required) return FailEndMissing(line_start_ + pos);
    stack_.pop_back();
    // Reaching the sentinel means there is no matching start tag. The optional-end entries popped
    // on the way stay popped.
    if (stack_.size() == 1) return Fail(kNoStartTag, pos);
  }
  stack_.pop_back();
}

void DocumentScanner::Finish(std::size_t end_pos) {
  if (Failed()) return;
  // An open quote is reported before open elements. Any element left open, even one whose end tag
  // is optional, is reported at the text's end and named by the top entry.
  if (in_quote_)
    FailAt(kOpenQuote, quote_pos_);
  else if (stack_.size() > 1)
    FailEndMissing(end_pos);
}

void DocumentScanner::FailAt(Code code, std::size_t absolute_pos) {
  result_.code = code;
  // The position is narrowed to 16 bits, the width of the document's selection positions.
  result_.position = static_cast<std::uint16_t>(absolute_pos);
  result_.text = std::string(kTexts[code]);
}

void DocumentScanner::FailEndMissing(std::size_t absolute_pos) {
  FailAt(kEndMissing, absolute_pos);
  const OpenElement& open = stack_.back();
  result_.text = "Tag " + open.name + " (řádek " + std::to_string(open.line) +
                 ") by na tomto místě měl mít koncovou část.";
}

DocumentCheckResult DocumentScanner::Result() const {
  if (Failed()) return result_;
  // A passing result carries position 0 and the OK text.
  return {kOk, 0, std::string(kTexts[kOk])};
}

std::size_t CountLines(std::string_view text) {
  // Counts CR LF pairs plus one: "a\r\nb" gives 2 and empty text gives 1. A lone LF does not
  // count.
  std::size_t lines = 1;
  for (std::size_t p = text.find("\r\n"); p != std::string_view::npos; p = text.find("\r\n", p + 2))
    ++lines;
  return lines;
}

}  // namespace

DocumentCheckResult CheckDocumentText(std::string_view text,
                                      const std::function<void(int)>& progress) {
  DocumentScanner scanner;
  const std::size_t line_count = CountLines(text);
  int shown = -1;
  std::size_t start = 0;
  for (std::size_t line = 0; line < line_count && !scanner.Failed(); ++line) {
    // Progress is sent only when the whole percentage changes. It runs from 0 to 99, because line
    // stays below line_count.
    const int percent = static_cast<int>(line * 100 / line_count);
    if (progress && percent != shown) progress(shown = percent);
    // The last line has no CR LF and ends at the end of the text.
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    const std::size_t kept = std::min(end - start, kLineBuffer - 1);
    scanner.ScanLine(text.substr(start, kept), start, static_cast<int>(line + 1));
    start = end + 2;
  }
  // Elements still open are reported at the text's length.
  scanner.Finish(text.size());
  DocumentCheckResult result = scanner.Result();
  if (result.code != kOk)
    result.line = static_cast<int>(CountLines(text.substr(0, result.position)));
  return result;
}

namespace {

// The scanner reads markup, which is ASCII: every character becomes one
// byte, its cp1250 byte or, for any other character, a byte that is text to
// the scanner as every letter is; positions stay those of the document.
std::string ScannedBytes(DocTextView text) {
  constexpr char kOtherCharacter = '\x81';
  std::string bytes(text.size(), kOtherCharacter);
  for (std::size_t i = 0; i < text.size(); ++i)
    if (auto byte = UnicodeToCp1250(text[i])) bytes[i] = static_cast<char>(*byte);
  return bytes;
}

void WarnOfContradictingCharset(const DocumentWindow& doc, Platform& platform) {
  if (const auto contradiction = ContradictingCharset(doc))
    platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kCaption,
                         contradiction->text);
}

}  // namespace

DocumentCheckResult CheckDocument(const DocumentWindow& doc,
                                  const std::function<void(int)>& progress) {
  return CheckDocumentText(ScannedBytes(doc.Characters()), progress);
}

std::optional<CharsetContradiction> ContradictingCharset(const DocumentWindow& doc) {
  const DocTextView head = DocTextView(doc.Characters()).substr(0, kCharsetScanLength);
  // Only the first kCharsetScanLength characters are encoded, in the document's own encoding, and
  // searched for a declared charset.
  const std::string bytes = EncodeText(head, {doc.Encoding().text, false});
  const auto declared = DeclaredCharset(bytes);
  const bool utf8 = doc.Encoding().text == TextEncoding::Utf8;
  // Nothing is reported when there is no declaration, or when it agrees with the document: a UTF-8
  // label with a UTF-8 document, or any other label with a non-UTF-8 one.
  if (!declared || IsUtf8Label(*declared) == utf8) return std::nullopt;
  // The label lies inside `bytes`; a line break is CR LF in either encoding.
  const std::string_view before(bytes.data(),
                                static_cast<std::size_t>(declared->data() - bytes.data()));
  // The CR LF pairs before the label, plus one, give the label's line.
  return CharsetContradiction{static_cast<int>(CountLines(before)),
                              "Tag <META> uvádí kódování " + std::string(*declared) +
                                  ", dokument je však v kódování " + (utf8 ? "UTF-8" : "cp1250") +
                                  "."};
}

std::optional<std::uint8_t> DocumentCheck(TextView& view, Platform& platform, StatusLine& status) {
  DocumentWindow& doc = view.Document();
  status.ShowText(kProgressText);
  // The check runs inside a lambda so the busy cursor ends before any message box appears.
  const DocumentCheckResult result = [&] {
    const BusyCursor busy(platform);
    return CheckDocument(doc, [&status](int percent) { status.ShowProgress(percent); });
  }();
  // The charset warning is shown before the result message, whatever the result.
  WarnOfContradictingCharset(doc, platform);
  const bool problem = result.code != kOk;
  if (problem) {
    // The caret moves to the problem and is scrolled into view before the message is shown.
    doc.SetSelection(result.position, result.position);
    view.ScrollCaretIntoView();
  }
  platform.ShowMessage(problem ? MessageIcon::Exclamation : MessageIcon::Information,
                       MessageButtons::Ok, kCaption, result.text + std::string(kSuffix));
  // Success leaves the status line as it is and returns no hold. A problem puts its text in the
  // status line and returns a hold of kDocumentCheckHoldTicks.
  if (!problem) return std::nullopt;
  status.ShowText(result.text);
  return kDocumentCheckHoldTicks;
}

}  // namespace vix
