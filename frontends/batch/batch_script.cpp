/*
 * Turns a UTF-8 script into checked directives. ParseScript splits the text into numbered lines,
 * ParseLine skips blank and comment lines, and LineReader cuts each remaining line into typed
 * arguments: words, numbers, quoted texts and ID=VALUE settings. CheckShape then matches the
 * arguments against every kShapes row of the directive's name, through ShapeMatches, SlotMatches
 * and AlternativeMatches, so a runner can read them by position without further checks. Any fault
 * throws ScriptError with the line number, which ends the parse at the first bad line. The colour,
 * clock, shortcut and dialog-name checks are also exported for the code that runs directives.
 */
#include "frontends/batch/batch_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "editor/codepage.h"
#include "editor/text_encoding.h"

namespace vix {
namespace {

// The shape of every directive, written as a usage line: slots separated by
// blanks, `[...]` optional, alternatives separated by `|`; lower-case words
// are literal, the rest are the argument classes of `SlotMatches`. A
// directive may have several rows; it is valid when one of them matches.
struct Shape {
  // Directive name as it appears first on a script line; several rows may share one name, as the
  // print rows do.
  std::string_view name;
  // Blank-separated slots; an empty string means the directive takes no arguments, because
  // SplitSlots then yields no slots and ShapeMatches accepts only an empty argument list.
  std::string_view slots;
};

// Rows of one name are tried in this order, and CheckShape lists them in the same order in its
// error text.
constexpr auto kShapes = std::to_array<Shape>({
    {"new", ""},
    {"open", "\"PATH\""},
    {"focus", "N|none"},
    {"close", "[N]"},
    {"select", "N N"},
    {"type", "\"TEXT\""},
    {"keypad", "\"DIGITS\""},
    {"key", "KEY [shift] [ctrl]"},
    {"click", "X X [shift]"},
    {"drag", "X X X X"},
    {"rclick", "X X [shift]"},
    {"command", "N"},
    {"shortcut", "KEYS"},
    {"toolbar", "N [shift|right]"},
    {"tick", "[N]"},
    {"clock", "DATE TIME"},
    {"resize", "N N"},
    {"system", "KB \"TEXT\""},
    {"clipboard", "\"TEXT\""},
    {"write", "\"PATH\" \"TEXT\""},
    {"quit", ""},
    {"print",
     "text|selection|caption|modified|style|encoding|status|position|recent|menu|slots|bar|"
     "lastcommand|undo|clipboard"},
    {"print", "enabled|checked N"},
    {"print", "file \"PATH\""},
    {"answer", "ok|yes|no|cancel"},
    {"dialog", "DIALOG ID=VALUE... ok|cancel"},
    {"file", "\"PATH\"|cancel"},
    {"color", "#RRGGBB|cancel"},
    {"popup", "N|cancel"},
    {"fail", "launch|browser|associate|exitwindows"},
});

// Dialog templates a `dialog` answer may name (compared without regard to case).
constexpr auto kDialogNames = std::to_array<std::string_view>(
    {"LINKDIAL", "IMGDial", "fontdial", "StructDial", "newfile", "options",   "tagscol",
     "tabset",   "tredit",  "tdedit",   "TablePar",   "UList",   "OList",     "FormInput",
     "Align",    "goto",    "32528",    "32529",      "FFDIAL",  "FFRESDIAL", "About"});

// Keys of the `key` directive.
constexpr auto kKeyNames = std::to_array<std::string_view>(
    {"Left", "Right", "Up", "Down", "Home", "End", "PgUp", "PgDn", "Insert", "Delete"});

// Named keys of a `shortcut`, besides single characters and F1..F12.
constexpr auto kShortcutKeys = std::to_array<std::string_view>(
    {"Enter", "Space", "Backspace", "Tab", "Esc", "Left", "Right", "Up", "Down", "Home", "End",
     "PgUp", "PgDn", "Insert", "Delete"});

// Upper bound for N and X arguments and for dialog control ids; the runner casts selection
// positions to std::uint16_t, which every N value up to this bound fits.
constexpr long kMaxUnsigned = 65535;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& table, std::string_view word) {
  return std::find(table.begin(), table.end(), word) != table.end();
}

// Accepts an optional leading minus followed by at least one digit, so "-" and "" are not integers
// while "-5" and "007" are; the range is left to ToNumber.
bool IsInteger(std::string_view s) {
  std::size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  return i < s.size() && std::all_of(s.begin() + i, s.end(), IsDigit);
}

// Succeeds only when from_chars consumes the whole view and the value fits a long; a leading plus
// sign or a trailing character yields nullopt.
std::optional<long> ToNumber(std::string_view s) {
  long n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

// Returns the digit's value 0..15 in either case, or -1 so callers can reject a pair with one test
// per digit.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads one line of the script, token by token.
class LineReader {
 public:
  // The line is viewed, not copied, so it must outlive the reader; number_ is only used to label
  // errors.
  LineReader(std::string_view line, int number) : line_(line), number_(number) {}

  // Each pass first skips blanks, and NextToken is called only when a non-blank character remains,
  // so it never starts at the end of the line.
  std::vector<Argument> Tokens() {
    std::vector<Argument> out;
    while (SkipBlanks()) out.push_back(NextToken());
    return out;
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) const { throw ScriptError(number_, reason); }

  bool SkipBlanks() {
    while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
    return pos_ < line_.size();
  }

  // A token ends at a blank or at the end of the line; a quote is not an end, which is how a quote
  // glued to a word is detected.
  bool AtTokenEnd() const { return pos_ == line_.size() || IsBlank(line_[pos_]); }

  Argument NextToken() {
    Argument arg;
    // A quoted text keeps three forms: the characters, the raw bytes for writing files, and text
    // rebuilt from the characters by EncodeText.
    if (line_[pos_] == '"') {
      arg.kind = ArgumentKind::Text;
      arg.characters = QuotedText(arg.bytes);
      arg.text = EncodeText(arg.characters, {});
      return arg;
    }
    // The scan below stops at a quote as well, so that a quote inside a word can be reported, or
    // taken as the start of a quoted setting value.
    std::size_t start = pos_;
    while (!AtTokenEnd() && line_[pos_] != '"') ++pos_;
    arg.text = std::string(line_.substr(start, pos_ - start));
    // Only a non-empty all-digit prefix before the first '=' makes a setting, so "12=5" is a
    // setting while "a=5" and "=5" stay words.
    std::size_t eq = arg.text.find('=');
    if (eq != std::string::npos && eq > 0 &&
        std::all_of(arg.text.begin(), arg.text.begin() + eq, IsDigit))
      return Setting(std::move(arg), eq);
    // Reached when the scan stopped at a quote inside a plain word, for example abc"def.
    if (!AtTokenEnd()) Fail("unexpected '\"' in " + arg.text);
    // A word of digits with an optional minus becomes a Number; anything else stays a Word, the
    // default kind.
    if (IsInteger(arg.text)) {
      auto n = ToNumber(arg.text);
      // from_chars reports a range error for digits too long for a long, which stops the script
      // here rather than leaving a word.
      if (!n) Fail("number out of range: " + arg.text);
      arg.kind = ArgumentKind::Number;
      arg.number = *n;
    }
    return arg;
  }

  // ID=VALUE of a dialog answer; a quoted value may follow the "=".
  Argument Setting(Argument arg, std::size_t eq) {
    arg.kind = ArgumentKind::Setting;
    DialogSetting& s = arg.setting;
    auto id = ToNumber(std::string_view(arg.text).substr(0, eq));
    // Control ids must lie in 1..kMaxUnsigned; "0=5" and "70000=5" both fail here.
    if (!id || *id < 1 || *id > kMaxUnsigned) Fail("bad control id in " + arg.text);
    s.id = static_cast<ControlId>(*id);
    std::string value = arg.text.substr(eq + 1);
    // Not being at the token end means the scan stopped at a quote; it must come straight after
    // '=', as in 12="abc", otherwise the token is rejected.
    if (!AtTokenEnd()) {
      if (!value.empty()) Fail("unexpected '\"' in " + arg.text);
      s.kind = SettingKind::Text;
      // The raw-bytes form is not kept for a setting; only the characters and the re-encoded text
      // are stored.
      std::string bytes;
      s.characters = QuotedText(bytes);
      s.text = EncodeText(s.characters, {});
      return arg;
    }
    SettingValue(s, value, arg.text);
    return arg;
  }

  // Tests run in a fixed order: empty, "-", "@click", colour, then integer. Example: 7=#00ff00
  // gives Color, 7=1 gives Number 1, and 7=abc fails.
  void SettingValue(DialogSetting& s, const std::string& value, const std::string& token) {
    if (value.empty()) {
      s.kind = SettingKind::Empty;
    } else if (value == "-") {
      s.kind = SettingKind::RightClick;
    } else if (value == "@click") {
      s.kind = SettingKind::Click;
    } else if (auto color = ParseHexColor(value)) {
      s.kind = SettingKind::Color;
      s.color = *color;
    } else if (auto n = IsInteger(value) ? ToNumber(value) : std::nullopt) {
      s.kind = SettingKind::Number;
      s.number = *n;
    } else {
      Fail("bad value in " + token + " (expected \"text\", a number, #rrggbb, - or @click)");
    }
  }

  // A quoted text from the opening quote at pos_, as document characters;
  // `bytes` gets it with the characters in UTF-8 and escapes as raw bytes.
  std::u32string QuotedText(std::string& bytes) {
    std::u32string out;
    // Steps over the opening quote, on which the caller leaves pos_.
    ++pos_;
    while (pos_ < line_.size() && line_[pos_] != '"') {
      if (line_[pos_] == '\\') {
        // An escape yields one byte, stored as it is in bytes and mapped through Cp1250Character
        // for out, so the two forms can differ for the same escape.
        const char byte = Escape();
        bytes += byte;
        out += Cp1250Character(static_cast<unsigned char>(byte));
      } else {
        const std::size_t at = pos_;
        // DecodeUtf8 advances pos_ past one sequence; the consumed span is copied unchanged into
        // bytes, so bytes keeps the script's own UTF-8.
        auto cp = DecodeUtf8(line_, pos_);
        if (!cp) Fail("malformed UTF-8 in text");
        bytes += line_.substr(at, pos_ - at);
        out += *cp;
      }
    }
    // The loop leaves without a closing quote only at the end of the line, since a quoted text
    // cannot span lines.
    if (pos_ == line_.size()) Fail("text without its closing '\"'");
    ++pos_;
    // A closing quote followed directly by a letter or another quote is rejected, so token
    // boundaries stay unambiguous.
    if (!AtTokenEnd()) Fail("a blank must follow a text's closing '\"'");
    return out;
  }

  char Escape() {
    // kFrom and kTo pair by position: the letter at index k after the backslash becomes the
    // character at index k of kTo.
    static constexpr std::string_view kFrom = "\"\\rntb", kTo = "\"\\\r\n\t\b";
    ++pos_;
    // A backslash as the last character of the line leaves the text unterminated.
    if (pos_ == line_.size()) Fail("text without its closing '\"'");
    char c = line_[pos_++];
    if (auto k = kFrom.find(c); k != std::string_view::npos) return kTo[k];
    if (c != 'x') Fail(std::string("unknown escape \\") + c);
    // Each digit is checked against the line length first, so a short \x at the line end fails
    // instead of reading past it. Example: \x4F gives 4*16+15 = 79.
    int hi = pos_ < line_.size() ? HexValue(line_[pos_]) : -1;
    int lo = pos_ + 1 < line_.size() ? HexValue(line_[pos_ + 1]) : -1;
    if (hi < 0 || lo < 0) Fail("\\x needs two hexadecimal digits");
    pos_ += 2;
    return static_cast<char>(hi * 16 + lo);
  }

  std::string_view line_;
  int number_;
  std::size_t pos_ = 0;
};

// Each check pairs its part with a fixed valid other half, so ParseClock judges only the part in
// question.
bool IsDate(std::string_view w) { return ParseClock(w, "00:00:00").has_value(); }
bool IsTime(std::string_view w) { return ParseClock("2000-01-01", w).has_value(); }

// Whether an argument fits one alternative of a slot.
bool AlternativeMatches(std::string_view alt, const Argument& a) {
  using K = ArgumentKind;
  // N accepts only non-negative numbers up to kMaxUnsigned; KB has no upper limit; X allows the
  // same magnitude on both sides of zero.
  if (alt == "N") return a.kind == K::Number && a.number >= 0 && a.number <= kMaxUnsigned;
  if (alt == "KB") return a.kind == K::Number && a.number >= 0;
  if (alt == "X")
    return a.kind == K::Number && a.number >= -kMaxUnsigned && a.number <= kMaxUnsigned;
  if (alt == "\"TEXT\"") return a.kind == K::Text;
  // A path must be non-empty and contain no NUL byte; DIGITS, by contrast, accepts an empty text
  // because all_of holds on an empty range.
  if (alt == "\"PATH\"")
    return a.kind == K::Text && !a.text.empty() && a.text.find('\0') == std::string::npos;
  if (alt == "\"DIGITS\"")
    return a.kind == K::Text && std::all_of(a.text.begin(), a.text.end(), IsDigit);
  // A template name written only in digits is tokenised as a Number, so DIALOG accepts Number as
  // well as Word and compares the spelled text.
  if (alt == "DIALOG")
    return a.kind != K::Text && a.kind != K::Setting &&
           std::any_of(kDialogNames.begin(), kDialogNames.end(),
                       [&](std::string_view n) { return SameDialogName(n, a.text); });
  // A single-digit shortcut such as 5 is also tokenised as a Number, hence Number is accepted here
  // too.
  if (alt == "KEYS") return (a.kind == K::Word || a.kind == K::Number) && IsShortcut(a.text);
  // From here on only words qualify; literal alternatives compare exactly, so Shift or SHIFT does
  // not match shift.
  if (a.kind != K::Word) return false;
  if (alt == "KEY") return Contains(kKeyNames, a.text);
  if (alt == "DATE") return IsDate(a.text);
  if (alt == "TIME") return IsTime(a.text);
  if (alt == "#RRGGBB") return ParseHexColor(a.text).has_value();
  return alt == a.text;
}

// Tries each '|'-separated alternative left to right; substr with npos takes the rest of the slot,
// so the last alternative is tried before the loop ends.
bool SlotMatches(std::string_view slot, const Argument& a) {
  while (true) {
    std::size_t bar = slot.find('|');
    if (AlternativeMatches(slot.substr(0, bar), a)) return true;
    if (bar == std::string_view::npos) return false;
    slot.remove_prefix(bar + 1);
  }
}

// Splits on single blanks; an empty string gives no slots. Example: "X X [shift]" gives X, X and
// [shift].
std::vector<std::string_view> SplitSlots(std::string_view slots) {
  std::vector<std::string_view> out;
  while (!slots.empty()) {
    std::size_t blank = slots.find(' ');
    out.push_back(slots.substr(0, blank));
    slots = blank == std::string_view::npos ? std::string_view() : slots.substr(blank + 1);
  }
  return out;
}

// Matches greedily with no backtracking: each slot takes the next argument if it fits, and an
// optional slot is otherwise skipped. Example: key Left ctrl against KEY [shift] [ctrl] takes
// Left, skips [shift], takes ctrl and ends with i == 2; key Left ctrl shift fails because shift
// would have to come first.
bool ShapeMatches(std::string_view slots, const std::vector<Argument>& args) {
  std::size_t i = 0;
  for (std::string_view slot : SplitSlots(slots)) {
    // The repeating slot takes any run of settings and show or buttons words, possibly none,
    // before the closing ok or cancel.
    if (slot == "ID=VALUE...") {
      while (i < args.size() &&
             (args[i].kind == ArgumentKind::Setting || SlotMatches("show|buttons", args[i])))
        ++i;
      continue;
    }
    // Optional slots have brackets around the whole slot, which are cut off before matching.
    bool optional = slot.front() == '[';
    if (optional) slot = slot.substr(1, slot.size() - 2);
    if (i < args.size() && SlotMatches(slot, args[i]))
      ++i;
    else if (!optional)
      return false;
  }
  // Leftover arguments mean the line holds more than the shape allows.
  return i == args.size();
}

// A name with several rows is valid when any row matches; the error lists every row of the name
// joined with " or ".
void CheckShape(const Directive& d) {
  std::string usage;
  bool known = false;
  for (const Shape& shape : kShapes) {
    if (shape.name != d.name) continue;
    known = true;
    if (ShapeMatches(shape.slots, d.arguments)) return;
    usage += (usage.empty() ? "" : " or ") + std::string(shape.name) +
             (shape.slots.empty() ? "" : " ") + std::string(shape.slots);
  }
  if (!known) throw ScriptError(d.line, "unknown directive " + d.name);
  throw ScriptError(d.line, "wrong arguments, expected " + usage);
}

// Returns nullopt for a line that is blank or whose first non-blank character is #; a # later in
// the line does not start a comment.
std::optional<Directive> ParseLine(std::string_view line, int number) {
  std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || line[first] == '#') return std::nullopt;
  // The line has a non-blank character here, so Tokens returns at least one token and front() is
  // valid.
  std::vector<Argument> tokens = LineReader(line, number).Tokens();
  // A line starting with a quoted text, a number or a setting is rejected.
  if (tokens.front().kind != ArgumentKind::Word)
    throw ScriptError(number, "a line must start with a directive");
  Directive d;
  d.line = number;
  d.name = tokens.front().text;
  d.arguments.assign(tokens.begin() + 1, tokens.end());
  CheckShape(d);
  return d;
}

}  // namespace

// Produces "error N: reason" with the line the error was raised for.
std::string ScriptError::Report() const { return "error " + std::to_string(line_) + ": " + what(); }

// An index past the end gives false, so optional trailing words can be tested without checking
// Count first.
bool Directive::Is(std::size_t i, std::string_view word) const {
  return i < arguments.size() && arguments[i].kind == ArgumentKind::Word &&
         arguments[i].text == word;
}

// Only ASCII letters are folded; names of different lengths never match.
bool SameDialogName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// Text holds the cp1250 bytes of the quoted argument, so the path is converted back to UTF-8 here.
std::string Directive::Path(std::size_t i) const { return Cp1250ToUtf8(Text(i)); }

std::vector<Directive> ParseScript(std::string_view script) {
  // These three leading bytes, when present, are dropped before the first line; they never count
  // as a line or reach the tokenizer.
  if (script.substr(0, 3) == "\xEF\xBB\xBF") script.remove_prefix(3);
  std::vector<Directive> out;
  int number = 0;
  // Lines end at '\n'; a final newline produces no extra empty line, since the loop stops once
  // nothing remains.
  while (!script.empty()) {
    std::size_t nl = script.find('\n');
    std::string_view line = script.substr(0, nl);
    script = nl == std::string_view::npos ? std::string_view() : script.substr(nl + 1);
    // Every line is counted, including skipped blank and comment lines, so error numbers match the
    // script's own lines.
    ++number;
    // A trailing carriage return is removed so scripts with CRLF line ends parse the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (auto d = ParseLine(line, number)) out.push_back(std::move(*d));
  }
  return out;
}

// Needs exactly seven characters: '#' and six hex digits in either case. Example: #FF8000 gives
// components 255, 128 and 0.
std::optional<Rgb> ParseHexColor(std::string_view w) {
  if (w.size() != 7 || w[0] != '#') return std::nullopt;
  unsigned v[3];
  for (int k = 0; k < 3; ++k) {
    int hi = HexValue(w[1 + 2 * k]), lo = HexValue(w[2 + 2 * k]);
    if (hi < 0 || lo < 0) return std::nullopt;
    v[k] = unsigned(hi * 16 + lo);
  }
  return MakeRgb(v[0], v[1], v[2]);
}

std::optional<ClockTime> ParseClock(std::string_view date, std::string_view time) {
  // Exactly n digits must be present; after that ToNumber cannot fail, because at most four digits
  // always fit a long.
  auto digits = [](std::string_view s, std::size_t at, std::size_t n) -> std::optional<int> {
    std::string_view part = s.substr(at, n);
    if (part.size() != n || !std::all_of(part.begin(), part.end(), IsDigit)) return std::nullopt;
    return int(*ToNumber(part));
  };
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
  if (time.size() != 8 || time[2] != ':' || time[5] != ':') return std::nullopt;
  auto y = digits(date, 0, 4), mo = digits(date, 5, 2), d = digits(date, 8, 2);
  auto h = digits(time, 0, 2), mi = digits(time, 3, 2), s = digits(time, 6, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  using namespace std::chrono;
  // year_month_day::ok rejects impossible days, such as the 31st of April or February 29 in a
  // non-leap year; the time fields are range-checked separately.
  if (!year_month_day(year(*y), month(unsigned(*mo)), day(unsigned(*d))).ok()) return std::nullopt;
  if (*h > 23 || *mi > 59 || *s > 59) return std::nullopt;
  ClockTime t;
  t.year = *y, t.month = *mo, t.day = *d;
  t.hour = *h, t.minute = *mi, t.second = *s, t.hundredths = 0;
  return t;
}

// Example: Ctrl+Shift+F5 strips to F5, and 5 lies in 1..12, giving true; Ctrl++ strips to + and
// passes as a single printable character.
bool IsShortcut(std::string_view keys) {
  // Modifiers are stripped in a loop: a script line may hold any number.
  for (bool stripped = true; stripped;) {
    stripped = false;
    for (std::string_view mod : {"Ctrl+", "Alt+", "Shift+"}) {
      // The length test leaves at least one character, so a bare Ctrl+ is not stripped and then
      // fails every test below.
      if (keys.size() > mod.size() && keys.starts_with(mod)) {
        keys.remove_prefix(mod.size());
        stripped = true;
      }
    }
  }
  // One printable ASCII character other than space; letters are accepted in either case.
  if (keys.size() == 1) return keys[0] > ' ' && keys[0] < 0x7F;
  // keys[1] != '-' shuts out forms like F-1, which IsInteger would accept; F0 and F13 give false
  // here without reaching kShortcutKeys.
  if (keys.size() >= 2 && keys[0] == 'F' && IsInteger(keys.substr(1)) && keys[1] != '-') {
    const long n = ToNumber(keys.substr(1)).value_or(0);
    return n >= 1 && n <= 12;
  }
  return Contains(kShortcutKeys, keys);
}

}  // namespace vix
