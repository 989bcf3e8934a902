#include <gtest/gtest.h>

#include "authoring/browser_preview.h"

namespace vix {
namespace {

TEST(BrowserPreview, FileUrlEscapesAllButUnreservedBytesAndSlashes) {
  const struct {
    std::string_view path, url;
  } cases[] = {
      {"/home/u/index.htm", "file:///home/u/index.htm"},
      {"/home/u/My Page.htm", "file:///home/u/My%20Page.htm"},
      {"/a-b_c.d~e/Z9", "file:///a-b_c.d~e/Z9"},
      {"/w/%#?&+;=:'\"", "file:///w/%25%23%3F%26%2B%3B%3D%3A%27%22"},
      {"/w/\xC4\x8D\xC3\xA1\x01\x7F", "file:///w/%C4%8D%C3%A1%01%7F"},
  };
  // Multibyte UTF-8 is escaped byte by byte in uppercase hex, e.g. "č" as %C4%8D, and control
  // bytes such as 0x01 and 0x7F are escaped too.
  for (const auto& c : cases) EXPECT_EQ(FileUrl(c.path), c.url) << c.path;
}

// The running browser is asked first unless another program is set.
TEST(BrowserPreview, RunningBrowserFirstForNoPathAPlainNameOrNetscape) {
  const struct {
    std::string_view browser_path;
    bool running_first;
  } cases[] = {
      {"", true},
      {"firefox", true},
      {"/opt/netscape/netscape", true},
      {"/opt/NETSCAPE/NETSCAPE.EXE", true},
      {"/usr/bin/firefox", false},
      {"/opt/netscape/netscape-old", false},
      {"/opt/my browser/ie", false},
  };
  // Going by the cases, an empty path, a bare name, or a file named netscape or netscape.exe in
  // any case asks the running browser first.
  for (const auto& c : cases)
    EXPECT_EQ(TriesRunningBrowser(c.browser_path), c.running_first) << c.browser_path;
}

}  // namespace
}  // namespace vix
