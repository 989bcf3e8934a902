#include <gtest/gtest.h>

#include "editor/codepage.h"
#include "editor/document_characters.h"
#include "editor/document_window.h"
#include "editor/search.h"
#include "editor/text_view.h"
#include "fake_platform.h"

namespace vix {
namespace {

std::string Cp(std::string_view utf8) { return Utf8ToCp1250(utf8).value(); }
// Characters as a dialog field or a script gives them.
std::u32string Chars(std::string_view utf8) {
  return ToDocumentCharacters(utf8, TextEncoding::Utf8);
}

struct SearchTest : ::testing::Test {
  test::FakePlatform platform;
  AppSettings settings;
  TagColors colours;
  DocumentWindow doc{platform, ""};
  TextView view{doc, platform, settings, colours};
  SearchRecord record;

  void SetText(std::string_view text, std::uint16_t caret = 0) {
    doc.ClearText();
    doc.InsertText(text);
    doc.SetSelection(caret, caret);
  }
  // The find or replace dialog confirms these values.
  void AnswerDialog(const SearchRecord& values) {
    platform.dialog_answer = [values](const DialogTemplate& d, DialogValues& v) {
      v.SetCharacters(kIdSearchText, values.search_text);
      v.SetChecked(kIdCaseSensitive, values.case_sensitive);
      if (d.name == "32529") {
        v.SetCharacters(kIdReplaceText, values.replace_text);
        v.SetChecked(kIdReplaceAll, values.replace_all);
        v.SetChecked(kIdPromptOnReplace, values.prompt_on_replace);
      }
      return true;
    };
  }
  // A document in `encoding` holding `utf8`, the caret at its start.
  void SetDocument(TextEncoding encoding, std::string_view utf8) {
    doc.ClearText();
    doc.SetEncoding({encoding});
    doc.InsertText(ToDocumentCharacters(utf8, encoding));
    doc.SetSelection(0, 0);
  }
  SearchRecord ReplaceAll(std::string_view find, std::string_view replace, bool prompt = false) {
    SearchRecord r;
    r.search_text = Chars(find);
    r.replace_text = Chars(replace);
    r.replace_all = true;
    r.prompt_on_replace = prompt;
    r.is_replace = true;
    return r;
  }
};

TEST_F(SearchTest, SearchCases) {
  struct Case {
    const char* text;  // UTF-8
    std::uint16_t start;
    const char* pattern;
    CaseSensitivity sensitivity;
    std::uint16_t expected;
  } cases[] = {
      {"Žluťoučký KŮŇ", 0, "kůň", CaseSensitivity::Ignore, 10},
      {"Žluťoučký KŮŇ", 0, "žluťoučký kůň", CaseSensitivity::Ignore, 0},
      {"Žluťoučký KŮŇ", 0, "kůň", CaseSensitivity::Match, kNotFound},
      {"ŠŤŽĎĚŘ", 0, "šťžďěř", CaseSensitivity::Ignore, 0},
      {"a×b", 0, "a÷b", CaseSensitivity::Ignore, kNotFound},  // signs have no case
      {"abc ABC", 1, "abc", CaseSensitivity::Ignore, 4},
      {"abc abc", 7, "abc", CaseSensitivity::Ignore, kNotFound},  // no wrap around
      {"ab\r\ncd", 0, "b\r\nc", CaseSensitivity::Match, kNotFound},
      {"ab\r\ncd", 0, "b\r", CaseSensitivity::Match, kNotFound},
      {"ab\r\ncd", 0, "cd", CaseSensitivity::Match, 4},
      {"abc", 0, "", CaseSensitivity::Match, kNotFound},
  };
  for (const Case& c : cases) {
    SetText(Cp(c.text));
    EXPECT_EQ(Search(view, c.start, Chars(c.pattern), c.sensitivity), c.expected)
        << c.text << " / " << c.pattern;
  }
}

// The search text is characters: a UTF-8 document is searched for any
// character, a cp1250 document for the reference it holds such a character
// as, and letters fold to their small forms in both encodings.
TEST_F(SearchTest, SearchCharactersInEitherEncoding) {
  constexpr auto kUtf8 = TextEncoding::Utf8, kCp1250 = TextEncoding::Cp1250;
  struct Case {
    TextEncoding encoding;
    const char* text;  // UTF-8, taken into the document as typed
    const char* pattern;
    CaseSensitivity sensitivity;
    std::uint16_t expected;
  } cases[] = {
      {kUtf8, "hotovo ✓ ano", "✓", CaseSensitivity::Match, 7},
      {kUtf8, "x &#10003; ✓", "✓", CaseSensitivity::Match, 11},
      {kCp1250, "hotovo ✓ ano", "✓", CaseSensitivity::Match, 7},  // held as "&#10003;"
      {kCp1250, "hotovo ✓ ano", "&#10003;", CaseSensitivity::Match, 7},
      {kUtf8, "Žluťoučký KŮŇ", "kůň", CaseSensitivity::Ignore, 10},
      {kCp1250, "Žluťoučký KŮŇ", "kůň", CaseSensitivity::Ignore, 10},
      {kUtf8, "ŠŤŽĎĚŘ ÁÉÍÓÚŮÝ", "šťžďěř áéíóúůý", CaseSensitivity::Ignore, 0},
      {kCp1250, "ŠŤŽĎĚŘ ÁÉÍÓÚŮÝ", "šťžďěř áéíóúůý", CaseSensitivity::Ignore, 0},
      {kUtf8, "ΑΛΦΑ", "αλφα", CaseSensitivity::Ignore, 0},
      {kUtf8, "ΑΛΦΑ", "αλφα", CaseSensitivity::Match, kNotFound},
  };
  for (const Case& c : cases) {
    SetDocument(c.encoding, c.text);
    EXPECT_EQ(Search(view, 0, Chars(c.pattern), c.sensitivity), c.expected)
        << c.text << " / " << c.pattern;
  }
}

// A replacement the document's encoding cannot hold enters a cp1250
// document as its numeric character reference, as typing it would, whether
// replaced at once or one occurrence after the other.
TEST_F(SearchTest, ReplacementIsTakenIntoTheDocumentsEncoding) {
  struct Case {
    TextEncoding encoding;
    bool prompt;
    const char* expected;  // UTF-8
  } cases[] = {
      {TextEncoding::Utf8, false, "✓ – ✓"},
      {TextEncoding::Utf8, true, "✓ – ✓"},
      {TextEncoding::Cp1250, false, "&#10003; – &#10003;"},
      {TextEncoding::Cp1250, true, "&#10003; – &#10003;"},
  };
  for (const Case& c : cases) {
    SetDocument(c.encoding, "č – Č");
    platform.answers.assign(2, MessageAnswer::Yes);
    DoSearch(view, ReplaceAll("č", "✓", c.prompt));
    EXPECT_EQ(doc.Characters(), Chars(c.expected)) << c.expected << " prompt " << c.prompt;
  }
}

TEST_F(SearchTest, HitIsSelectedAndTheNextSearchStartsAfterIt) {
  SetText("xx ab ab", 0);
  EXPECT_EQ(Search(view, kFromSelEnd, U"ab", CaseSensitivity::Match), 3);
  EXPECT_EQ(doc.SelStart(), 3);
  EXPECT_EQ(doc.SelEnd(), 5);
  EXPECT_EQ(Search(view, kFromSelEnd, U"ab", CaseSensitivity::Match), 6);
  EXPECT_EQ(Search(view, kFromSelEnd, U"ab", CaseSensitivity::Match), kNotFound);
  EXPECT_EQ(doc.SelStart(), 6);  // a miss keeps the selection
  EXPECT_EQ(doc.SelEnd(), 8);
}

TEST_F(SearchTest, MessagesOfAPass) {
  SetText("abc", 0);
  DoSearch(view, record);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Pro hledání je třeba specifikovat řetězec");
  EXPECT_EQ(platform.messages[0].caption, "Chyba");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);

  record.search_text = Chars("Čí" + std::string(70, 'x'));
  DoSearch(view, record);
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1].text, "Řetězec \"Čí" + std::string(58, 'x') + "\" nenalezen.");
  EXPECT_EQ(doc.SelEnd(), 0);
}

TEST_F(SearchTest, ReplaceAllReplacesEachOccurrenceOnceAndSaysNothing) {
  SetText("a a a", 0);
  DoSearch(view, ReplaceAll("a", "aa"));
  EXPECT_EQ(doc.Text(), "aa aa aa");
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.SelStart(), 8);

  SetText("Ab\r\nab aB\r\nAB", 3);  // starts at the caret: the first line stays
  DoSearch(view, ReplaceAll("ab", "-"));
  EXPECT_EQ(doc.Text(), "Ab\r\n- -\r\n-");
}

TEST_F(SearchTest, PromptedReplaceAsksForEachOccurrence) {
  SetText("a a a a", 0);
  platform.answers = {MessageAnswer::No, MessageAnswer::No, MessageAnswer::No, MessageAnswer::Yes};
  DoSearch(view, ReplaceAll("a", "b", true));
  EXPECT_EQ(doc.Text(), "a a a b");
  ASSERT_EQ(platform.messages.size(), 4u);
  EXPECT_EQ(platform.messages[0].text, "Zaměnit tento výskyt?");
  EXPECT_EQ(platform.messages[0].caption, "Hledání");
  EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNoCancel);

  SetText("a a", 0);
  platform.messages.clear();
  platform.answers = {MessageAnswer::Cancel};
  DoSearch(view, ReplaceAll("a", "b", true));
  EXPECT_EQ(doc.Text(), "a a");
  EXPECT_EQ(platform.messages.size(), 1u);
}

// A NUL typed into the replace field ends the text there, as the field
// holds it; the document never gets one, however the replacement is made.
TEST_F(SearchTest, ANulInTheReplacementNeverEntersTheText) {
  const std::string_view with_nul("x\0y", 3);
  SetText("a a", 0);
  DoSearch(view, ReplaceAll("a", with_nul));
  EXPECT_EQ(doc.Text(), "x x");
  SetText("a a", 0);
  platform.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
  DoSearch(view, ReplaceAll("a", with_nul, true));
  EXPECT_EQ(doc.Text(), "x x");
}

// Replacing everything at once must end exactly as replacing one occurrence
// after the other does, also when the length limit refuses some of them.
TEST_F(SearchTest, ReplaceAllMatchesOneByOneReplacementAtTheLimit) {
  const std::string text = std::string(kMaxTextLength - 13, 'x') + "a A a\r\na a";
  struct Outcome {
    std::string text;
    std::uint16_t sel_start, sel_end;
    int beeps;
  };
  auto run = [&](bool prompt) {
    SetText(text, 0);
    platform.beeps = 0;
    platform.answers.assign(10, MessageAnswer::Yes);
    DoSearch(view, ReplaceAll("a", "aa", prompt));
    return Outcome{doc.Text(), doc.SelStart(), doc.SelEnd(), platform.beeps};
  };
  const Outcome at_once = run(false);
  const Outcome one_by_one = run(true);
  EXPECT_EQ(at_once.text, one_by_one.text);
  EXPECT_EQ(at_once.sel_start, one_by_one.sel_start);
  EXPECT_EQ(at_once.sel_end, one_by_one.sel_end);
  EXPECT_EQ(at_once.beeps, 2);  // three grow the text to the limit, two are refused
  EXPECT_EQ(one_by_one.beeps, 2);
  EXPECT_EQ(at_once.text.size(), kMaxTextLength);
}

TEST_F(SearchTest, FindNextRepeatsTheKindOfTheLastDialog) {
  SetText("a a a", 0);
  SearchRecord replace_once = ReplaceAll("a", "b");
  replace_once.replace_all = false;
  AnswerDialog(replace_once);
  ReplaceCommand(&view, record);
  EXPECT_EQ(doc.Text(), "b a a");
  FindNextCommand(&view, record);
  EXPECT_EQ(doc.Text(), "b b a");

  FindCommand(&view, record);
  FindNextCommand(&view, record);
  EXPECT_EQ(doc.Text(), "b b a");
  EXPECT_EQ(doc.SelStart(), 4);
  EXPECT_EQ(doc.SelEnd(), 5);
}

TEST_F(SearchTest, CancelledDialogKeepsTheRecord) {
  SetText("abc", 0);
  record.search_text = U"b";
  ReplaceCommand(&view, record);  // no dialog answer: cancelled
  EXPECT_EQ(record.search_text, U"b");
  EXPECT_FALSE(record.is_replace);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SearchTest, GoToLine) {
  SetText("l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\nl8\r\nl9\r\nl10", 7);
  GoToLineRecord line;
  long answer = 1;
  platform.dialog_answer = [&answer](const DialogTemplate&, DialogValues& v) {
    v.SetNumber(kIdLineNumber, answer);
    return true;
  };
  GoToLineCommand(&view, line);
  EXPECT_EQ(doc.SelStart(), 0);
  answer = 9999;
  GoToLineCommand(&view, line);
  EXPECT_EQ(doc.SelStart(), doc.GetLineStart(9));
  EXPECT_EQ(doc.SelEnd(), doc.GetLineStart(9));
  EXPECT_EQ(line.line, 9999);  // offered again next time
}

// A hit, a replace all and a go-to-line bring the caret into view, though
// the view does not follow the caret by itself here (it has no focus).
TEST_F(SearchTest, CommandsScrollTheCaretIntoView) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "line\r\n";
  SetText(text + "end", 0);
  const int bottom = 100 - view.VisibleLines();
  EXPECT_EQ(Search(view, 0, U"end", CaseSensitivity::Match), 600);
  EXPECT_EQ(view.ScrollY(), bottom);
  EXPECT_EQ(view.TopLine(), bottom);

  view.ScrollTo(0, 0);
  doc.SetSelection(0, 0);
  DoSearch(view, ReplaceAll("end", "END"));
  EXPECT_EQ(view.ScrollY(), bottom);

  GoToLineRecord line;
  platform.dialog_answer = [](const DialogTemplate&, DialogValues& v) {
    v.SetNumber(kIdLineNumber, 1);
    return true;
  };
  GoToLineCommand(&view, line);
  EXPECT_EQ(view.ScrollY(), 0);
}

TEST_F(SearchTest, GoToLineFieldAcceptsOneToNineThousandNineHundredNinetyNine) {
  const DialogTemplate& dialog = GoToLineDialogTemplate();
  for (long n : {0L, 10000L, -1L}) {
    DialogValues v;
    v.SetNumber(kIdLineNumber, n);
    EXPECT_TRUE(CheckRanges(dialog, v).has_value()) << n;
  }
  DialogValues empty;
  EXPECT_TRUE(CheckRanges(dialog, empty).has_value());
  for (long n : {1L, 9999L}) {
    DialogValues v;
    v.SetNumber(kIdLineNumber, n);
    EXPECT_FALSE(CheckRanges(dialog, v).has_value()) << n;
  }
}

}  // namespace
}  // namespace vix
