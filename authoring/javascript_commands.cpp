#include "authoring/javascript_commands.h"

#include <optional>
#include <string>

#include "authoring/insertion.h"
#include "authoring/javascript_snippets.h"
#include "authoring/reference_command.h"
#include "editor/codepage.h"
#include "editor/document_window.h"
#include "editor/search.h"
#include "editor/text_view.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr std::string_view kScriptStart = "\r\n<SCRIPT language=\"JavaScript\">";
constexpr std::string_view kScriptEnd = "</SCRIPT>\r\n\r\n";
constexpr std::string_view kOnload = "onload";
// How much of the BODY tag after "onload" names the function it calls.
constexpr std::uint16_t kOnloadValueLength = 34;
// How far after the function's name its "{" may stand.
constexpr std::size_t kBraceReach = 100;
constexpr std::string_view kChainedCallComment = " // volani jineho Javascriptu\r\n\r\n ";

constexpr std::string_view kDescription = " onMouseOver=\"TitleBar('Text...');return true\"";
constexpr std::string_view kDescribedEmptyLink =
    "<A HREF=\"\" onMouseOver=\"TitleBar('Text...');return true\"></A>";
constexpr std::uint8_t kBeforeLinkEnd = 4;
constexpr std::string_view kButtonInNewWindow =
    "\r\n<FORM ACTION=\"_file_.htm\" TARGET=\"HLAVNI\">\r\n"
    "<input type=\"submit\" name=\"startbutton\" value=\"Otevřít\">\r\n</FORM>\r\n";
constexpr std::string_view kButtonInThisWindow =
    "\r\n<FORM ACTION=\"_file_.htm\">\r\n"
    "<input type=\"submit\" name=\"startbutton\" value=\"Otevřít\">\r\n</FORM>\r\n";

// The BODY tag: where it starts and where its ">" stands.
struct BodyTag {
  std::uint16_t start = 0, end = 0;
};

// One run of a snippet command. Every text inserted at or before the user's
// place moves that place on, so the visible element lands where the user
// was, above or below the SCRIPT element and the BODY tag.
class SnippetRun {
 public:
  explicit SnippetRun(TextView& view)
      : view_(view), doc_(view.Document()), platform_(doc_.platform()), place_(doc_.SelStart()) {}

  bool FindOrCreateScript();
  void InsertFunctions(const JavaScriptSnippet& snippet);
  std::optional<BodyTag> FindBody();
  void AddOnloadCall(std::string_view call, BodyTag body);
  void InsertAtPlace(const JavaScriptSnippet& snippet, UrlHistory& history);

 private:
  std::uint16_t Find(std::uint16_t from, std::u32string_view pattern) {
    return Search(view_, from, pattern, CaseSensitivity::Ignore);
  }
  std::uint16_t Find(std::uint16_t from, std::string_view ascii) {
    return Find(from, Cp1250Characters(ascii));
  }
  void SetCaret(std::uint16_t pos) { doc_.SetSelection(pos, pos); }
  bool Insert(std::string_view utf8, std::uint8_t back_off = 0);
  bool CreateScript();
  std::uint16_t AfterCommentOpening(std::uint16_t comment) const;
  bool ScriptAbove(BodyTag body) const;
  bool CallFromOnloadFunction(std::uint16_t onload, std::string_view call);
  void InsertDescribedLink(UrlHistory& history);
  void InsertButtonAsLink();

  TextView& view_;
  DocumentWindow& doc_;
  Platform& platform_;
  std::uint16_t place_;  // the user's place
  std::uint16_t functions_at_ = 0;
  // Just after the first "<" inside the SCRIPT element that was found;
  // nothing when the element was created or has no tag after its start.
  std::optional<std::uint16_t> script_follow_;
  bool script_created_ = false;
};

bool SnippetRun::Insert(std::string_view utf8, std::uint8_t back_off) {
  const std::uint16_t at = doc_.SelStart();
  const std::string text = Utf8ToCp1250WithReferences(utf8);
  if (!InsertLiteral(&doc_, text, back_off)) return false;
  if (at <= place_) place_ = static_cast<std::uint16_t>(place_ + text.size());
  return true;
}

// The functions go after the SCRIPT start tag. When the script opens with
// an HTML comment, they go at the end of the comment opening's line, which
// script reads as a comment line: anywhere before it they would stand
// outside the comment, anywhere after it inside the next statement.
bool SnippetRun::FindOrCreateScript() {
  const std::uint16_t start = Find(0, "<SCRIPT");
  if (start == kNotFound) return CreateScript();
  const std::uint16_t tag_end = Find(start, ">");
  functions_at_ = tag_end == kNotFound ? doc_.GetTextLength() : tag_end + 1;
  const std::uint16_t next_tag = Find(functions_at_, "<");
  if (next_tag != kNotFound) {
    script_follow_ = static_cast<std::uint16_t>(next_tag + 1);
    const DocText follow = doc_.GetSubText(*script_follow_, *script_follow_ + 1);
    if (follow == U"!") functions_at_ = AfterCommentOpening(next_tag);
  }
  SetCaret(functions_at_);
  return true;
}

std::uint16_t SnippetRun::AfterCommentOpening(std::uint16_t comment) const {
  const std::uint16_t line = doc_.GetLineFromPos(comment);
  return static_cast<std::uint16_t>(doc_.GetLineStart(line) + doc_.GetLineLength(line));
}

// An empty SCRIPT element on its own line just before the TITLE element,
// when the user agrees; the caret between its tags.
bool SnippetRun::CreateScript() {
  if (platform_.ShowMessage(MessageIcon::Information, MessageButtons::YesNoCancel, "SCRIPT",
                            "Tag SCRIPT nenalezen!\r\n\r\nVytvořit ?") != MessageAnswer::Yes)
    return false;
  if (Find(0, "<TITLE>") == kNotFound) {
    platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, "JAVASCRIPT",
                          "Nelze určit místo, kam má být tag SCRIPT vložen!");
    return false;
  }
  // The search left "<TITLE>" selected: the element goes before it.
  const std::string element = std::string(kScriptStart) + std::string(kScriptEnd);
  if (!Insert(element, static_cast<std::uint8_t>(kScriptEnd.size()))) return false;
  functions_at_ = doc_.SelStart();
  script_created_ = true;
  return true;
}

// A page that holds the function head has the functions already.
void SnippetRun::InsertFunctions(const JavaScriptSnippet& snippet) {
  if (snippet.functions.empty() || Find(0, snippet.function_head) != kNotFound) return;
  SetCaret(functions_at_);
  Insert("\r\n\r\n");
  for (std::string_view piece : snippet.functions) {
    Insert(piece);
    Insert("\r\n");
  }
}

std::optional<BodyTag> SnippetRun::FindBody() {
  const std::uint16_t start = Find(0, "<BODY");
  const std::uint16_t end = start == kNotFound ? kNotFound : Find(start, ">");
  if (end == kNotFound) {
    platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, "JavaScript",
                          "Tag BODY chybí!");
    return std::nullopt;
  }
  return BodyTag{start, end};
}

// Whether the page's script comes before the end of the BODY tag, so that
// the function the tag calls on load may be one of its own.
bool SnippetRun::ScriptAbove(BodyTag body) const {
  return script_created_ || (script_follow_ && *script_follow_ < body.end);
}

// Browsers honour one onload attribute, so a BODY tag that calls a function
// of the page's script on load gets the new call inside that function;
// when that cannot be done the user is told that a second onload goes in.
void SnippetRun::AddOnloadCall(std::string_view call, BodyTag body) {
  const std::string attribute = " onload=\"" + std::string(call) + "\"";
  if (Find(0, attribute) != kNotFound) return;
  const std::uint16_t onload = Find(body.start, kOnload);
  if (onload != kNotFound && onload < body.end && ScriptAbove(body)) {
    if (CallFromOnloadFunction(onload, call)) return;
    platform_.ShowMessage(
        MessageIcon::Exclamation, MessageButtons::Ok, "JavaScript",
        "Do tagu BODY bude vložen již druhý parametr ONLOAD, ale prohlížeče umí zohlednit jen "
        "jeden. Problém bude třeba řešit ručně pomocí volání mezi funkcemi JavaScriptů.");
  }
  SetCaret(body.end);
  Insert(attribute);
}

// The name the onload value calls is the text after its first double quote
// up to the next double quote or "(". A page with a created script holds no
// function of its own to call from.
bool SnippetRun::CallFromOnloadFunction(std::uint16_t onload, std::string_view call) {
  if (!script_follow_) return false;
  const auto value_at = static_cast<std::uint16_t>(onload + kOnload.size());
  const DocText value =
      doc_.GetSubText(value_at, static_cast<std::uint16_t>(value_at + kOnloadValueLength));
  const std::size_t quote = value.find(U'"');
  if (quote == DocText::npos) return false;
  const std::size_t name_end = value.find_first_of(U"\"(", quote + 1);
  const DocText name = value.substr(quote + 1, name_end - (quote + 1));
  const std::uint16_t name_at = Find(0, name);
  if (name_at == kNotFound) return false;
  const std::size_t name_end_at = name_at + name.size();
  const std::uint16_t brace = Find(name_at, "{");
  if (brace == kNotFound || brace + 1u >= name_end_at + kBraceReach) return false;
  const std::uint16_t name_line = doc_.GetLineFromPos(static_cast<std::uint16_t>(name_end_at));
  const std::uint16_t brace_line = doc_.GetLineFromPos(brace);
  if (brace_line != name_line && brace_line != name_line + 1) return false;
  SetCaret(static_cast<std::uint16_t>(brace + 1));
  Insert("  " + std::string(call) + std::string(kChainedCallComment));
  return true;
}

void SnippetRun::InsertAtPlace(const JavaScriptSnippet& snippet, UrlHistory& history) {
  SetCaret(place_);
  switch (snippet.element) {
    case CaretElement::kTexts:
      for (std::string_view text : snippet.at_caret) Insert(text);
      break;
    case CaretElement::kLinkWithDescription:
      InsertDescribedLink(history);
      break;
    case CaretElement::kButtonAsLink:
      InsertButtonAsLink();
      break;
  }
}

// The link from the link dialog, its start tag describing it; without a
// link an empty one, the caret before its end tag.
void SnippetRun::InsertDescribedLink(UrlHistory& history) {
  if (!InsertReference(&doc_, platform_, history)) {
    Insert(kDescribedEmptyLink, kBeforeLinkEnd);
    return;
  }
  StepCaretLeft(&doc_);
  Insert(kDescription);
  StepCaretRight(&doc_);
}

void SnippetRun::InsertButtonAsLink() {
  const MessageAnswer answer = platform_.ShowMessage(
      MessageIcon::Question, MessageButtons::YesNo, "Tlačítko pro otevření souboru",
      "Zvolte ANO pro otevření dokumentu v novém okně.\r\n\r\nZvolte NE pro otevření dokumentu "
      "v aktuálním okně.");
  Insert(answer == MessageAnswer::Yes ? kButtonInNewWindow : kButtonInThisWindow);
}

}  // namespace

void InsertJavaScriptSnippet(TextView& view, CommandId id, UrlHistory& history) {
  const JavaScriptSnippet* snippet = FindJavaScriptSnippet(id);
  if (!snippet) return;
  SnippetRun run(view);
  if (!run.FindOrCreateScript()) return;
  run.InsertFunctions(*snippet);
  const std::optional<BodyTag> body = run.FindBody();
  if (!body) return;
  if (!snippet->onload_call.empty()) run.AddOnloadCall(snippet->onload_call, *body);
  run.InsertAtPlace(*snippet, history);
}

std::vector<HubCommand> JavaScriptCommands(std::function<TextView*()> active_view,
                                           UrlHistory& history) {
  std::vector<HubCommand> commands;
  for (const JavaScriptSnippet& snippet : JavaScriptSnippets()) {
    commands.push_back({snippet.id, snippet.id, [active_view, &history](CommandHub&, CommandId id) {
                          if (TextView* view = active_view())
                            InsertJavaScriptSnippet(*view, id, history);
                        }});
  }
  return commands;
}

}  // namespace vix
