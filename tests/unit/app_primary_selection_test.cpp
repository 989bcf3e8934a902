#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "platform/command_ids.h"

namespace vix {
namespace {

using PrimarySelectionTest = test::MainWindowTest;

// What the user selects goes to the primary selection when the selecting
// ends (the button's release, the key, the command); a selection the
// program makes by itself (a load, the desktop restore) does not take the
// primary selection from other programs; an empty selection leaves the last
// offer standing; the clipboard is never touched.
TEST_F(PrimarySelectionTest, TheUsersSelectionIsOfferedWhenTheSelectingEnds) {
  DocumentWindow& doc = OpenDocument();
  doc.InsertText("one two\r\nthree");
  doc.SetSelection(0, 3);
  main_.Tick();
  EXPECT_EQ(platform_.primary, std::nullopt);

  main_.MouseDown(8 * 4, 0);
  main_.MouseMove(8 * 7, 0, true);
  EXPECT_EQ(platform_.primary, std::nullopt);
  main_.MouseUp();
  EXPECT_EQ(platform_.primary, "two");

  main_.MouseDown(8 * 2, 16);  // a click: nothing selected
  main_.MouseUp();
  EXPECT_EQ(platform_.primary, "two");

  main_.MouseDoubleClick(8 * 2, 16);
  EXPECT_EQ(platform_.primary, "three");

  main_.MouseDown(8 * 2, 16);
  main_.MouseUp();
  main_.editor_state().shift_down = true;
  main_.KeyDown(EditKey::Home);
  main_.editor_state().shift_down = false;
  EXPECT_EQ(platform_.primary, "th");

  main_.ExecuteCommand(cmd::kSelectAll);
  EXPECT_EQ(platform_.primary, "one two\r\nthree");
  EXPECT_FALSE(platform_.has_clipboard);
}

}  // namespace
}  // namespace vix
