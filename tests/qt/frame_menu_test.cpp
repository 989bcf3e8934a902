/*
 * Checks MainFrame's menu bar against the MainMenu() resource. Once the frame is shown and events
 * are processed, each title matches and holds as many actions as the resource has children.
 * Recent-file entries from RecentMenuChanged must land after the fixed items even before the event
 * loop runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "frontends/qt/main_frame.h"
#include "platform/command_ids.h"
#include "qt_app.h"
#include "resources/main_menu.h"
#include "tests/unit/fake_platform.h"
#include "tests/unit/temp_dir.h"

namespace vix {
namespace {

// The menu bar shows its titles at once and gets its items from the event
// loop; whatever reaches the items first must find all of them in place.
struct FrameMenuTest : ::testing::Test {
  // The actions inside the top-level menu at index menu.
  QList<QAction*> MenuActions(int menu) const {
    return frame.menuBar()->actions().at(menu)->menu()->actions();
  }

  bool application_ = (test::EnsureQtApp(), true);
  test::TempDir dir;
  test::FakePlatform platform;
  MainFrame frame{platform, dir.Path("vix.dsk"), "", ""};
};

TEST_F(FrameMenuTest, EveryMenuHoldsItsItemsOnceTheFrameIsShown) {
  frame.show();
  // Lets the event loop run, since the items arrive through it.
  QApplication::processEvents();
  const std::vector<MenuItem>& menus = MainMenu();
  ASSERT_EQ(frame.menuBar()->actions().size(), static_cast<qsizetype>(menus.size()));
  for (std::size_t i = 0; i < menus.size(); ++i) {
    EXPECT_EQ(frame.menuBar()->actions().at(i)->text().toStdString(), menus[i].text);
    EXPECT_EQ(MenuActions(i).size(), static_cast<qsizetype>(menus[i].children.size()))
        << menus[i].text;
  }
}

TEST_F(FrameMenuTest, RecentFilesGoAfterTheFixedItemsEvenBeforeTheEventLoopRuns) {
  // Neither show nor processEvents comes first. The two extra actions are a separator at
  // kRecentFilesPosition and the one recent entry just after it.
  frame.RecentMenuChanged({0, {{cmd::kFirstRecentFile, "&1 a.htm"}}});
  const QList<QAction*> actions = MenuActions(0);
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(MainMenu()[0].children.size() + 2));
  EXPECT_TRUE(actions[kRecentFilesPosition]->isSeparator());
  EXPECT_EQ(actions[kRecentFilesPosition + 1]->text(), QStringLiteral("&1 a.htm"));
}

}  // namespace
}  // namespace vix
