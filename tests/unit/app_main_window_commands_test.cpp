#include <gtest/gtest.h>

#include "editor/document_window.h"
#include "main_window_fixture.h"
#include "platform/command_ids.h"

namespace vix {
namespace {

using MainWindowCommandsTest = test::MainWindowTest;

// Find, replace, save, the line-end switch and help belong to the main
// window but pass through the hub: each becomes the last command.
TEST_F(MainWindowCommandsTest, SaveFindAndHelpCountAsTheLastCommand) {
  OpenDocument();
  int dialogs = 0;
  platform_.dialog_answer = [&dialogs](const DialogTemplate&, DialogValues&) {
    ++dialogs;
    return false;
  };
  for (CommandId id :
       {cmd::kFind, cmd::kReplace, cmd::kSave, cmd::kSaveAsDos, cmd::kSaveAsUnix,
        cmd::kToggleLineEnds, cmd::kHelpContents, cmd::kHelpQuestions, cmd::kJavaScriptHelp}) {
    main_.ExecuteCommand(cmd::kBold);
    main_.ExecuteCommand(id);
    EXPECT_EQ(main_.hub().LastCommand(), id) << id;
  }
  EXPECT_EQ(dialogs, 2);  // find and replace, cancelled
  // Without a help file each help command says so.
  ASSERT_EQ(platform_.messages.size(), 3u);
  EXPECT_EQ(platform_.messages[0].text, "Soubor s nápovědou není dostupný");
  EXPECT_TRUE(main_.unhandled.empty());
}

TEST_F(MainWindowCommandsTest, RepeatPerformsTheLineEndSwitchAgain) {
  DocumentWindow& doc = OpenDocument();
  const LineEndStyle before = doc.Style();
  main_.ExecuteCommand(cmd::kToggleLineEnds);
  EXPECT_NE(doc.Style(), before);
  main_.ExecuteCommand(cmd::kRepeat);
  EXPECT_EQ(doc.Style(), before);
}

// The frame's window commands reach the front end but leave the last
// command as it was, so the repeat still repeats the insertion.
TEST_F(MainWindowCommandsTest, FrameCommandsPassThroughWithoutBecomingLast) {
  OpenDocument();
  main_.ExecuteCommand(cmd::kBold);
  for (CommandId id : {cmd::kArrangeIcons, cmd::kTile, cmd::kCascade, cmd::kCloseAll, cmd::kExit})
    main_.ExecuteCommand(id);
  EXPECT_EQ(frame_.frame_commands,
            (std::vector<CommandId>{cmd::kArrangeIcons, cmd::kTile, cmd::kCascade, cmd::kCloseAll,
                                    cmd::kExit}));
  EXPECT_EQ(main_.hub().LastCommand(), cmd::kBold);
}

}  // namespace
}  // namespace vix
