/*
 * Tests the command that picks a colour and puts it on the clipboard, using a fake platform whose
 * colour dialog returns queued answers. Each test sets the picker's last colour and the dialog's
 * answer, then runs the command with the caret inside some text. It then checks the text and caret
 * afterwards, the clipboard, the first custom colour and the status texts. `Run` takes the caret
 * marker out of the text, inserts the text into the empty document, puts an empty selection at the
 * caret and calls the command. The cases cover a replaced token, no token, cancel, a refusing
 * clipboard and no document.
 */
#include <gtest/gtest.h>

#include "app/colour_to_clipboard.h"
#include "caret_marker.h"
#include "dialogs/color_picker.h"
#include "editor/document_window.h"
#include "editor/status_report.h"
#include "fake_platform.h"

namespace vix {
namespace {

// Keeps every status text so a test can tell whether the clipboard-only notice was shown; progress
// reports are dropped.
struct RecordingStatus : StatusReport {
  std::vector<std::string> texts;
  void ShowText(std::string_view text) override { texts.emplace_back(text); }
  void ShowProgress(int) override {}
};

// The one status text expected when the picked colour went only to the clipboard and not into the
// document.
constexpr const char* kOnClipboard = "Vybraná barva byla jako text uložena do schránky.";

// Members initialise in declaration order, so `custom` is filled before `picker` is built on it,
// and `doc` starts as an empty untitled document.
struct ColourToClipboardTest : testing::Test {
  test::FakePlatform platform;
  CustomColors custom = DefaultCustomColors();
  ColorPicker picker{custom};
  RecordingStatus status;
  DocumentWindow doc{platform, ""};

  // Runs the command on `marked` (caret at '|') and returns the text with
  // its caret marked afterwards.
  std::string Run(std::string_view marked) {
    const test::MarkedText split = test::SplitCaretMark(marked);
    doc.InsertText(std::string_view(split.text));
    // Start and end are both the caret, so the command sees a caret with nothing selected;
    // positions are narrowed to 16 bits.
    doc.SetSelection(std::uint16_t(split.position), std::uint16_t(split.position));
    ColourToClipboard(&doc, picker, platform, status);
    return test::MarkedCaret(doc);
  }
};

TEST_F(ColourToClipboardTest, TokenUnderTheCaretIsOfferedAndReplaced) {
  // The dialog must be offered the picker's last colour (1,2,3), not the token's grey, which goes
  // into the first custom colour instead.
  picker.last_color = MakeRgb(1, 2, 3);
  platform.colors = {MakeRgb(255, 128, 0)};
  // The uppercase token around the caret is replaced by the lowercase text of the pick, and the
  // caret ends just after it.
  EXPECT_EQ(Run("<BODY>\r\n<TD bgcolor=#C0C|0C0>x"), "<BODY>\r\n<TD bgcolor=#ff8000|>x");
  EXPECT_EQ(platform.colors_offered, std::vector<Rgb>{MakeRgb(1, 2, 3)});
  EXPECT_EQ(custom[0], MakeRgb(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(platform.clipboard, "#ff8000");
  // Replacing a token in the text gives no status notice.
  EXPECT_TRUE(status.texts.empty());
}

TEST_F(ColourToClipboardTest, WithoutATokenTheColourOnlyGoesToTheClipboard) {
  platform.colors = {MakeRgb(0, 0, 0x80)};
  // With the caret after "#fff" no token is taken, so the text stays and the first custom colour
  // keeps its zero.
  EXPECT_EQ(Run("<FONT color=#fff|>"), "<FONT color=#fff|>");
  EXPECT_EQ(custom[0], 0u);
  EXPECT_EQ(platform.clipboard, "#000080");
  EXPECT_EQ(status.texts, std::vector<std::string>{kOnClipboard});
}

TEST_F(ColourToClipboardTest, CancelChangesNothing) {
  // An empty answer is the dialog being cancelled.
  platform.colors = {std::nullopt};
  EXPECT_EQ(Run("#C0C0C0|"), "#C0C0C0|");
  EXPECT_FALSE(platform.has_clipboard);
  EXPECT_TRUE(status.texts.empty());
  EXPECT_TRUE(picker.color_text.empty());
}

TEST_F(ColourToClipboardTest, ARefusingClipboardIsAMessageAndLeavesTheText) {
  platform.colors = {MakeRgb(255, 0, 0)};
  // The fake refuses the clipboard, which must give one exclamation message box and leave the text
  // as it was.
  platform.clipboard_fails = true;
  EXPECT_EQ(Run("#C0C0C0|"), "#C0C0C0|");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].caption, "Definice barvy");
  EXPECT_EQ(platform.messages[0].text, "Chyba při práci se schránkou");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(status.texts.empty());
}

TEST_F(ColourToClipboardTest, WithoutADocumentThePickGoesToTheClipboard) {
  platform.colors = {MakeRgb(0, 255, 0)};
  // With no document the pick can only go to the clipboard, with the same notice as when no token
  // is found.
  ColourToClipboard(nullptr, picker, platform, status);
  EXPECT_EQ(platform.clipboard, "#00ff00");
  EXPECT_EQ(status.texts, std::vector<std::string>{kOnClipboard});
}

}  // namespace
}  // namespace vix
