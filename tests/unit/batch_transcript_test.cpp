/*
 * Tests the text a batch run writes to its transcript. It covers how bytes are quoted, and that
 * any quoted byte string reads back unchanged through ParseScript. It also fixes the exact line
 * formats for message boxes, dialogs, file choosers, colour pickers, popups, launches and
 * associations.
 */
#include <gtest/gtest.h>

#include "frontends/batch/batch_script.h"
#include "frontends/batch/transcript.h"

namespace vix {
namespace {

TEST(BatchTranscript, QuotesTextsAsScriptsWriteThem) {
  // QuoteCp1250 turns cp1250 letters into their UTF-8 characters, escapes quote and backslash,
  // keeps \r \n \t, and writes other control bytes as uppercase \xHH. The third case is built with
  // an explicit length so its NUL byte is part of the input.
  struct Case {
    std::string cp1250, printed;
  } cases[] = {
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\r\n\t\b", R"("\r\n\t\x08")"},
      {std::string("\0\x1F ~", 4), R"("\x00\x1F ~")"},
      {"\xE8\xF8\x80\x8A", "\"čř€Š\""},
      {"\x81\x98", R"("\x81\x98")"},  // bytes the code page leaves undefined
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteCp1250(c.cp1250), c.printed);
  EXPECT_EQ(QuoteUtf8("Uložit \"x\"\r\n"), R"("Uložit \"x\"\r\n")");
  // Bytes that are not valid UTF-8, here a lone 0xFF and a lead byte 0xC3 with no continuation,
  // are escaped rather than dropped.
  EXPECT_EQ(QuoteUtf8("a\xFF\xC3z"), R"("a\xFF\xC3z")");
}

TEST(BatchTranscript, EveryBytePrintedReadsBackFromAScript) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // All 256 byte values, including NUL, quote, backslash and the undefined code points, must come
  // back as the first directive's text.
  auto d = ParseScript("type " + QuoteCp1250(all));
  EXPECT_EQ(d.at(0).Text(0), all);
}

TEST(BatchTranscript, Lines) {
  // Answered::No appends " (unanswered)" while still printing the answer taken, here cancel.
  EXPECT_EQ(MessageLine(MessageIcon::Question, MessageButtons::YesNoCancel, "Vix", "Uložit?",
                        MessageAnswer::Cancel, Answered::No),
            "message question yesnocancel \"Vix\" \"Uložit?\" -> cancel (unanswered)");
  EXPECT_EQ(DialogLine("goto", "Skok", true, Answered::Yes), "dialog goto \"Skok\" -> ok");
  EXPECT_EQ(FileLine(FileDialogKind::Save, "*.htm", "/a/b.htm", Answered::Yes),
            "file save \"*.htm\" -> \"/a/b.htm\"");
  // A file dialog with no path chosen prints "cancel" in place of a quoted name.
  EXPECT_EQ(FileLine(FileDialogKind::Directory, "/a/", std::nullopt, Answered::No),
            "file dir \"/a/\" -> cancel (unanswered)");
  // Colours print as lowercase six-digit hex, so MakeRgb(0, 0, 10) gives #00000a.
  EXPECT_EQ(ColorLine(MakeRgb(255, 128, 0), MakeRgb(0, 0, 10), Answered::Yes),
            "color #ff8000 -> #00000a");
  EXPECT_EQ(PopupLine("editmenu", 601, Answered::Yes), "popup editmenu -> 601");
  EXPECT_EQ(LaunchLine("calc -x", "/tmp"), "launch \"calc -x\" \"/tmp\"");
  EXPECT_EQ(AssociateLine(".htm", "VixMarkUp"), "associate \".htm\" \"VixMarkUp\"");
}

}  // namespace
}  // namespace vix
