#include <gtest/gtest.h>

#include <string>

#include "app/tag_help.h"
#include "tests/unit/caret_marker.h"

namespace vix {
namespace {

// The word under or just before the caret picks the topic; `|` marks the caret.
TEST(TagHelpTest, TheWordAtTheCaretPicksItsTopic) {
  struct Case {
    const char* line;
    int context;
  } cases[] = {
      {"<TABLE| border=1>", 308},    // right after the word
      {"<TABLE bor|der=1>", 299},    // a word the help does not know
      {"<a hr|ef=\"x.htm\">", 304},  // lower case counts
      {"<H|1>", 299},                // a digit ends the word: "H"
      {"|<IMG src=a.gif>", 299},     // no word at the caret nor before it
      {"<IMG |src=a.gif>", 300},     // the word that starts at the caret
      {"<IMG src|=a.gif>", 300},
      {"<FRAME|>", 310},
      {"<P>kv\xE1|", 299},  // an accented letter is no word letter...
      {"<\xE1|TD>", 308},   // ...and ends the word
      {"<DD>|", 299},       // one step back only: ">" is no letter
      {"|", 299},
  };
  for (const Case& c : cases) {
    const test::MarkedText marked = test::SplitCaretMark(c.line);
    std::u32string line;
    for (char byte : marked.text) line += static_cast<unsigned char>(byte);
    EXPECT_EQ(TagHelpContext(line, marked.position), c.context) << c.line;
  }
}

}  // namespace
}  // namespace vix
