#include <gtest/gtest.h>

#include <string>

#include "editor/word_selection.h"

namespace vix {
namespace {

// Each case marks the double-clicked position with '|' and names the text
// the click selects.
TEST(WordSelection, ADoubleClickTakesTheRunOfOneKindAroundThePoint) {
  struct Case {
    std::u32string marked;
    std::u32string selected;
  } cases[] = {
      {U"<A HR|EF=\"x.htm\">", U"HREF"},
      {U"<A HREF=\"|x.htm\">", U"x"},
      {U"<A HREF=\"x.h|tm\">", U"htm"},
      {U"<|/B>", U"</"},
      {U"&nb|sp;", U"nbsp"},
      {U"font-si|ze", U"size"},
      {U"a_b1|2 c", U"a_b12"},
      {U"a | \tb", U"  \t"},
      // cp1250's letters are word characters, its signs are not.
      {U"žluť|oučký kůň", U"žluťoučký"},
      {U"\u201Esl|ovo\u201C", U"slovo"},
      {U"x\u00A0|y", U"y"},
      {U"x|\u00A0y", U"\u00A0"},
      {U"Ő|ß", U"Őß"},
      // Characters cp1250 lacks (a UTF-8 document) count as letters.
      {U"αβ|γ δ", U"αβγ"},
      // At a line end or the text's end: the run before; never a line break.
      {U"word|\r\nnext", U"word"},
      {U"abc|", U"abc"},
      {U"one\r\n|\r\ntwo", U""},
      {U"|", U""},
  };
  for (const Case& c : cases) {
    const std::size_t pos = c.marked.find(U'|');
    std::u32string text = c.marked;
    text.erase(pos, 1);
    const TextSpan span = WordAt(text, static_cast<std::uint16_t>(pos));
    const std::u32string got = text.substr(span.start, span.end - span.start);
    EXPECT_EQ(got, c.selected) << "case " << (&c - cases);
    if (c.selected.empty()) {
      EXPECT_EQ(span.start, pos);
    }
  }
}

}  // namespace
}  // namespace vix
