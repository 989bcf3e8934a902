#include <gtest/gtest.h>

#include "authoring/reference_command.h"
#include "caret_marker.h"
#include "fake_platform.h"

namespace vix {
namespace {

// The document holds "x" + selected + "y" with the middle selected.
std::string WriteMarked(const LinkParams& params, std::string_view selected) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  doc.InsertText("x" + std::string(selected) + "y");
  doc.SetSelection(1, static_cast<std::uint16_t>(1 + selected.size()));
  WriteReference(&doc, params);
  return test::MarkedCaret(doc);
}

TEST(ReferenceCommand, WrapsTheSelectionInALink) {
  const struct {
    LinkParams params;
    const char* selected;
    const char* expected;
  } cases[] = {
      {{"index.htm", ""}, "Home", "x<A HREF=\"index.htm\">|Home</A>y"},
      {{"index.htm", ""}, "", "x<A HREF=\"index.htm\">|</A>y"},
      {{"a.htm", "_top"}, "Home", "x<A HREF=\"a.htm\" target=\"_top\">|Home</A>y"},
      {{"", "_top"}, "Home", "selection left: xHomey"},  // no address, no link
  };
  for (const auto& c : cases) EXPECT_EQ(WriteMarked(c.params, c.selected), c.expected);
}

TEST(ReferenceCommand, RemembersOnlyAWrittenAddress) {
  test::FakePlatform platform;
  DocumentWindow doc(platform, "");
  UrlHistory history;
  history.entries = {"a.htm", "b.htm", "c.htm"};
  std::string typed, offered;
  platform.dialog_answer = [&](const DialogTemplate& d, DialogValues& v) {
    EXPECT_EQ(d.name, "LINKDIAL");
    offered = v.Text(101);
    v.SetText(101, typed);
    return true;
  };
  typed = "";
  EXPECT_FALSE(InsertReference(&doc, platform, history));  // an empty address counts as Cancel
  EXPECT_EQ(offered, "a.htm");                             // the first entry
  EXPECT_EQ(doc.Text(), "");
  typed = "C.HTM";
  EXPECT_TRUE(InsertReference(&doc, platform, history));
  EXPECT_EQ(doc.Text(), "<A HREF=\"C.HTM\"></A>");  // the case typed
  EXPECT_EQ(history.entries[0], "C.HTM");
  EXPECT_EQ(history.entries[1], "a.htm");
  EXPECT_EQ(history.entries[3], "");

  // A link that does not fit is not written, and the history stays.
  const UrlHistory before = history;
  doc.InsertText(std::string(kMaxTextLength - doc.GetTextLength() - 5, 'z'));
  typed = "new.htm";
  EXPECT_FALSE(InsertReference(&doc, platform, history));
  EXPECT_EQ(history, before);
  EXPECT_EQ(platform.beeps, 1);
}

}  // namespace
}  // namespace vix
