#include <gtest/gtest.h>

#include "app/crash_recovery.h"
#include "editor/document_window.h"
#include "unit/fake_platform.h"
#include "unit/temp_dir.h"

namespace vix {
namespace {

using namespace std::string_literals;

// A recovery file gives back exactly what was kept, whatever the name
// holds; anything else is no recovery file.
TEST(CrashRecoveryTest, RecoveryFilesRoundTripAndRefuseOtherBytes) {
  const RecoveredText kept[] = {
      {"/home/u/a.htm", LineEndStyle::Dos, "text\r\nline"},
      {"", LineEndStyle::Unix, ""},
      {"/odd\nname 12\nDOS", LineEndStyle::Unix, "12\nDOS\n"},
      // The longest UTF-8 text: 64,000 characters of four bytes each.
      {"/u.htm", LineEndStyle::Dos,
       [] {
         std::string t;
         for (int i = 0; i < 64000; ++i) t += "\xF0\x9F\x98\x80";
         return t;
       }()},
  };
  for (const RecoveredText& r : kept) {
    const auto back = DecodeRecovery(EncodeRecovery(r));
    ASSERT_TRUE(back) << r.name;
    EXPECT_EQ(back->name, r.name);
    EXPECT_EQ(back->style, r.style);
    EXPECT_EQ(back->text, r.text);
  }
  for (const std::string& bytes :
       {""s, "vix recovery 1\n"s, "vix recovery 1\n99\nabc\nDOS\n"s, "vix recovery 1\n0\n\nMAC\n"s,
        "<html>"s, "vix recovery 1\n0\n\nDOS\n"s + std::string(4 * 64000 + 1, 'x')})
    EXPECT_FALSE(DecodeRecovery(bytes)) << bytes.substr(0, 40);
}

// The text is written only once typing pauses, and its file goes when the
// document is saved (no longer modified) or closed.
TEST(CrashRecoveryTest, WritesAfterAPauseAndForgetsSavedDocuments) {
  test::FakePlatform platform;
  test::TempDir dir;
  CrashRecovery recovery(platform.Files(), dir.Path("state"));
  DocumentWindow doc(platform, "");
  for (int tick = 0; tick < 100; ++tick) {
    doc.InsertText("x");  // typing without a pause
    recovery.Tick(0, &doc);
  }
  EXPECT_TRUE(recovery.Leftovers().empty());
  for (int tick = 0; tick < 21; ++tick) recovery.Tick(0, &doc);
  ASSERT_EQ(recovery.Leftovers().size(), 1u);
  EXPECT_EQ(std::filesystem::status(dir.Path("state")).permissions(),
            std::filesystem::perms::owner_all);
  EXPECT_EQ(recovery.Read(recovery.Leftovers()[0])->text, doc.Text());

  doc.ClearModified();
  recovery.Tick(0, &doc);
  EXPECT_TRUE(recovery.Leftovers().empty());
}

}  // namespace
}  // namespace vix
