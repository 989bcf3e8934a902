/*
 * Runs the document and its view under UTF-8 and under cp1250. It checks that typing, search, the
 * clipboard and switching encodings keep real characters in UTF-8 and fall back to numeric
 * references where cp1250 has no character.
 */
#include <gtest/gtest.h>

#include "editor/codepage.h"
#include "editor/encoding_switch.h"
#include "editor/search.h"
#include "editor_view_fixture.h"

namespace vix {
namespace {

using test::ViewFixture;

// Converts UTF-8 test text to cp1250 bytes; value() throws if a character has no cp1250 byte.
std::string Cp(std::string_view utf8) { return Utf8ToCp1250(utf8).value(); }

class Utf8DocumentTest : public ViewFixture {
 protected:
  void SetCharacters(DocTextView text, TextEncoding encoding) {
    doc.SetEncoding({encoding, false});
    doc.ClearText();
    doc.InsertText(text);
    doc.SetSelection(0, 0);
    // Clearing modification last leaves each case unmodified, which the IsModified checks rely on.
    doc.ClearModified();
  }
};

TEST_F(Utf8DocumentTest, TypedCharactersStayOrBecomeReferencesByEncoding) {
  const struct {
    TextEncoding encoding;
    const char32_t* typed;
    const char32_t* text;
  } cases[] = {
      {TextEncoding::Utf8, U"čŘ✓\U0001F600", U"čŘ✓\U0001F600"},
      {TextEncoding::Cp1250, U"čŘ✓\U0001F600", U"čŘ&#10003;&#128512;"},
  };
  for (const auto& c : cases) {
    SetCharacters(U"", c.encoding);
    Type(std::u32string_view(c.typed));
    EXPECT_EQ(doc.Characters(), c.text);
    // The caret ends after everything typed, past the whole of each reference.
    EXPECT_EQ(doc.SelStart(), doc.GetTextLength());
  }
  SetCharacters(U"", TextEncoding::Utf8);
  Type(Cp("ž"));  // a cp1250 key gives its character, not its byte
  EXPECT_EQ(doc.Characters(), U"ž");
}

TEST_F(Utf8DocumentTest, SearchFoldsCzechLettersInBothEncodings) {
  for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Cp1250}) {
    SetCharacters(U"<p>x ŽLUŤOUČKÝ KŮŇ, žluťoučký kůň", encoding);
    // Positions count characters the same way in both encodings. "<p>x " is 5 characters, and the
    // case-sensitive match starts 15 further on, past "ŽLUŤOUČKÝ KŮŇ, ".
    EXPECT_EQ(Search(view, 0, U"žluťoučký kůň", CaseSensitivity::Ignore), 5);
    EXPECT_EQ(Search(view, 0, U"žluťoučký kůň", CaseSensitivity::Match), 20);
    EXPECT_EQ(Search(view, 0, U"ĎÁBEL", CaseSensitivity::Ignore), kNotFound);
  }
}

TEST_F(Utf8DocumentTest, TheClipboardExchangesUnicodeInBothEncodings) {
  SetCharacters(U"Žluť ✓", TextEncoding::Utf8);
  doc.SetSelection(0, 6);
  doc.CopyToClipboard();
  // The clipboard holds the UTF-8 bytes of the six selected characters.
  EXPECT_EQ(platform.clipboard, "Žluť ✓");
  const struct {
    TextEncoding encoding;
    const char32_t* pasted;
  } cases[] = {{TextEncoding::Utf8, U"Žluť ✓"}, {TextEncoding::Cp1250, U"Žluť &#10003;"}};
  for (const auto& c : cases) {
    SetCharacters(U"", c.encoding);
    doc.PasteFromClipboard(LineWrap{});
    EXPECT_EQ(doc.Characters(), c.pasted);
  }
}

TEST_F(Utf8DocumentTest, SwitchingConvertsWhatTheOtherEncodingCannotHold) {
  SetCharacters(U"Žluť ✓", TextEncoding::Utf8);
  ASSERT_TRUE(SwitchEncoding(view));
  EXPECT_EQ(doc.Encoding(), DocumentEncoding{TextEncoding::Cp1250});
  EXPECT_EQ(doc.Characters(), U"Žluť &#10003;");
  EXPECT_TRUE(doc.IsModified());
  ASSERT_TRUE(SwitchEncoding(view));
  EXPECT_EQ(doc.Encoding(), (DocumentEncoding{TextEncoding::Utf8, false}));
  // Switching back keeps the reference as text; it does not become ✓ again.
  EXPECT_EQ(doc.Characters(), U"Žluť &#10003;");  // a reference stays one
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Utf8DocumentTest, SwitchingIsRefusedForBytesWithoutCharacterAndPastTheLimit) {
  const DocText with_byte = U"ab" + DecodeText("\xFF", {TextEncoding::Utf8, false}) + U"c";
  SetCharacters(with_byte, TextEncoding::Utf8);
  EXPECT_FALSE(SwitchEncoding(view));
  EXPECT_EQ(doc.Encoding().text, TextEncoding::Utf8);
  EXPECT_EQ(doc.Characters(), with_byte);
  // The escaped 0xFF sits at index 2, so the selection from 2 to 3 covers exactly that byte.
  EXPECT_EQ(doc.SelStart(), 2);  // the byte is shown
  EXPECT_EQ(doc.SelEnd(), 3);
  EXPECT_FALSE(doc.IsModified());

  // In cp1250 each ✓ would become the eight characters "&#10003;", far past kMaxTextLength, so
  // this switch is refused too.
  SetCharacters(DocText(kMaxTextLength - 5, U'✓'), TextEncoding::Utf8);
  EXPECT_FALSE(SwitchEncoding(view));
  EXPECT_EQ(doc.Encoding().text, TextEncoding::Utf8);
  EXPECT_EQ(doc.GetTextLength(), kMaxTextLength - 5);
  // The messages build up over the whole test, so this counts what both refusals showed.
  EXPECT_EQ(platform.messages.size(), 2u);
}

}  // namespace
}  // namespace vix
