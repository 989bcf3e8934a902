// The line index against a plain scan of the text, after random edits.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "editor/document_window.h"
#include "fake_platform.h"

namespace vix {
namespace {

// A break is only the pair CR LF, so a bare CR, a bare LF, or a CR as the last character adds no
// line.
bool IsBreakAt(const std::string& t, std::size_t i) {
  return i + 1 < t.size() && t[i] == '\r' && t[i + 1] == '\n';
}

// The scans the index replaces, as plain as they can be written.
struct Scan {
  const std::string& t;
  std::uint16_t LineCount() const {
    std::uint16_t count = 1;
    // A CR LF that ends the text is left out of the count: "a\r\n" has size 3, so only i = 0 is
    // checked, and the count stays 1.
    for (std::size_t i = 0; i + 2 < t.size(); ++i) count += IsBreakAt(t, i);
    return count;
  }
  std::uint16_t LineFromPos(std::size_t pos) const {
    std::uint16_t line = 0;
    for (std::size_t i = 0; i < std::min(pos, t.size()); ++i) line += IsBreakAt(t, i);
    return line;
  }
  std::uint16_t LineStart(std::uint16_t line) const {
    if (line == 0) return 0;
    std::uint16_t seen = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
      if (IsBreakAt(t, i) && ++seen == line) return static_cast<std::uint16_t>(i + 2);
    return kNoLine;
  }
  std::uint16_t LineLength(std::uint16_t line) const {
    const std::uint16_t start = LineStart(line);
    if (start == kNoLine) return 0;
    std::size_t i = start;
    while (i < t.size() && !IsBreakAt(t, i)) ++i;
    return static_cast<std::uint16_t>(i - start);
  }
};

void ExpectIndexMatchesScan(const DocumentWindow& doc) {
  const Scan scan{doc.Text()};
  ASSERT_EQ(doc.GetLineCount(), scan.LineCount()) << testing::PrintToString(doc.Text());
  // Positions run to two past the end and lines to two past the count, so the index is also
  // checked where it has to clamp or answer kNoLine.
  for (std::uint16_t pos = 0; pos <= doc.GetTextLength() + 1; ++pos)
    ASSERT_EQ(doc.GetLineFromPos(pos), scan.LineFromPos(pos)) << pos;
  for (std::uint16_t line = 0; line <= doc.GetLineCount() + 1; ++line) {
    ASSERT_EQ(doc.GetLineStart(line), scan.LineStart(line)) << line;
    ASSERT_EQ(doc.GetLineLength(line), scan.LineLength(line)) << line;
  }
  EXPECT_EQ(doc.GetLineStart(kNoLine), kNoLine);
}

// Texts of CR, LF and letters, so that edits make, split and join breaks,
// leave bare CRs and LFs, and put breaks at the very start and end.
TEST(LineIndexTest, StaysInStepWithRandomEdits) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  // A fixed seed makes a failing run repeat exactly.
  std::mt19937 random(20261213);
  const std::string alphabet = "\r\n\r\nab";
  auto pick = [&](std::size_t n) {
    // The range is inclusive, so pick(len) can give the end of the text, and pick(4) can give 4,
    // which falls to the default case.
    return std::uniform_int_distribution<std::size_t>(0, n)(random);
  };
  auto random_text = [&](std::size_t max_length) {
    std::string text(pick(max_length), ' ');
    for (char& c : text) c = alphabet[pick(alphabet.size() - 1)];
    return text;
  };
  for (int step = 0; step < 3000; ++step) {
    const auto len = doc.GetTextLength();
    const auto a = static_cast<std::uint16_t>(pick(len)), b = static_cast<std::uint16_t>(pick(len));
    switch (pick(4)) {
      case 0:
        doc.SetSelection(a, b);
        doc.InsertText(random_text(6));
        break;
      case 1:
        doc.DeleteRange(std::min(a, b), std::max(a, b));
        break;
      case 2:
        doc.SetSelection(a, a);
        doc.OverwriteChar(alphabet[pick(alphabet.size() - 1)]);
        break;
      case 3:
        if (len > 200) doc.ReplaceText(random_text(40), 0, 0);
        break;
      default:
        doc.SetSelection(a, a);
        doc.InsertText(random_text(3));
        break;
    }
    ExpectIndexMatchesScan(doc);
    // The first failed ASSERT stops the test, so one bad edit does not bury the report under
    // thousands of later failures.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace vix
