/*
 * Tests the status line's texts: the document information text and the size at which its colour
 * changes, and the caret position text for line numbers of several widths.
 */
#include <gtest/gtest.h>

#include "furniture/status_texts.h"

namespace vix {
namespace {

TEST(StatusTexts, DocumentInfoAndItsColourThreshold) {
  // Sizes are shown in whole thousands, rounded down: 61000 gives 61kB, 999 gives 0kB and 2500
  // gives 2kB. Cp1250 adds nothing to the text, while UTF-8 adds its name.
  EXPECT_EQ(DocumentInfoText(LineEndStyle::Dos, TextEncoding::Cp1250, 61000),
            "Formát souboru: DOS  61kB");
  EXPECT_EQ(DocumentInfoText(LineEndStyle::Unix, TextEncoding::Cp1250, 999),
            "Formát souboru: UNIX  0kB");
  EXPECT_EQ(DocumentInfoText(LineEndStyle::Unix, TextEncoding::Utf8, 2500),
            "Formát souboru: UNIX UTF-8  2kB");
  // 61000 is the first size drawn red; one byte less is drawn grey.
  EXPECT_EQ(DocumentInfoColor(61000), MakeRgb(255, 0, 0));
  EXPECT_EQ(DocumentInfoColor(60999), MakeRgb(128, 128, 128));
}

TEST(StatusTexts, CaretPositionIsPaddedByLineWidth) {
  // Line and column are zero-based and shown one higher. Every expected text is 15 characters
  // long, and the leading spaces shrink from six to two as the line number grows from one digit to
  // three.
  struct Case {
    int line, column;
    const char* text;
  } cases[] = {{0, 0, "      1:1      "},
               {8, 4, "      9:5      "},
               {9, 0, "    10:1       "},
               {99, 0, "  100:1        "},
               {1234, 56, "  1235:57      "}};
  for (const auto& c : cases) EXPECT_EQ(CaretPositionText(c.line, c.column), c.text) << c.line;
}

}  // namespace
}  // namespace vix
