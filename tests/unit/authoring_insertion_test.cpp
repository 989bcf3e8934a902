/*
 * Checks the insertion helpers. StepCaretLeft and StepCaretRight move both ends of the selection
 * by one, and InsertLiteral writes text at the selection's start without removing the selection.
 * It then puts the caret back-off characters before the literal's end, or beeps and changes
 * nothing when the text does not fit.
 */
#include <gtest/gtest.h>

#include "authoring/insertion.h"
#include "editor/document_window.h"
#include "fake_platform.h"

namespace vix {
namespace {

TEST(InsertionTest, CaretStepsMoveBothEndsAndStopAtTheStart) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  doc.InsertText("abcd");
  doc.SetSelection(1, 3);
  StepCaretRight(&doc);
  EXPECT_EQ(doc.SelStart(), 2);
  EXPECT_EQ(doc.SelEnd(), 4);
  StepCaretLeft(&doc);
  StepCaretLeft(&doc);
  // From (2, 4) the steps give (1, 3), then (0, 2), and the third step changes nothing.
  StepCaretLeft(&doc);
  EXPECT_EQ(doc.SelStart(), 0);
  EXPECT_EQ(doc.SelEnd(), 2);
}

TEST(InsertionTest, RefusedLiteralKeepsTheSelection) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  doc.InsertText(std::string(kMaxTextLength - 2, 'a'));
  doc.SetSelection(5, 9);
  EXPECT_FALSE(InsertLiteral(&doc, "<BR>", 0));
  EXPECT_EQ(doc.SelStart(), 5);
  EXPECT_EQ(doc.SelEnd(), 9);
  EXPECT_EQ(platform.beeps, 1);
  // 2 free characters take "<>" at 5, and the caret ends at 5 + 2 - 1 = 6.
  EXPECT_TRUE(InsertLiteral(&doc, "<>", 1));  // exactly fills the document
  EXPECT_EQ(doc.GetTextLength(), kMaxTextLength);
  EXPECT_EQ(doc.SelStart(), 6);
}

TEST(InsertionTest, BackOffLongerThanTheLiteralPutsTheCaretBeforeIt) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  doc.InsertText("xyz");
  doc.SetSelection(3, 3);
  // The caret lands at 3 + 2 - 4 = 1.
  EXPECT_TRUE(InsertLiteral(&doc, "ab", 4));
  EXPECT_EQ(doc.SelStart(), 1);
  EXPECT_EQ(doc.SelEnd(), 1);
  // Inserting at 1 gives 1 + 2 - 9 = -6, so the caret is held at 0.
  EXPECT_TRUE(InsertLiteral(&doc, "cd", 9));  // never before the document's start
  EXPECT_EQ(doc.SelStart(), 0);
  EXPECT_EQ(doc.Text(), "xcdyzab");
}

}  // namespace
}  // namespace vix
