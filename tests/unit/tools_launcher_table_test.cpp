/*
 * Tests ResolveLaunch, which turns the words of a Windows program command into a Linux command
 * that can be launched, checking what is installed through a predicate over each case's set.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/launcher_table.h"

namespace vix {
namespace {

TEST(LauncherTable, WindowsProgramsBecomeTheirFirstInstalledStandIn) {
  struct Case {
    std::vector<std::string> words;
    std::set<std::string> installed;
    std::optional<LaunchCommand> expected;
  } cases[] = {
      {{"calc"}, {"xcalc", "kcalc"}, LaunchCommand{"kcalc", {}}},
      {{"C:\\WINDOWS\\CALC.EXE"}, {"gnome-calculator"}, LaunchCommand{"gnome-calculator", {}}},
      {{"NOTEPAD.EXE", "/doc/a b.doc"},
       {"xdg-open", "gedit"},
       LaunchCommand{"xdg-open", {"/doc/a b.doc"}}},
      // xdg-open needs a file; without one an editor is started.
      {{"notepad"}, {"xdg-open", "gedit"}, LaunchCommand{"gedit", {}}},
      {{"Write", "x.doc"},
       {"libreoffice", "abiword"},
       LaunchCommand{"libreoffice", {"--writer", "x.doc"}}},
      {{"cdplayer"}, {"vlc"}, LaunchCommand{"vlc", {"cdda://"}}},
      {{"pbrush"}, {"gimp"}, LaunchCommand{"gimp", {}}},
      {{"calc"}, {}, std::nullopt},
      // Programs outside the table, or named by a Linux path, start as given.
      {{"firefox", "a.htm"}, {}, LaunchCommand{"firefox", {"a.htm"}}},
      {{"/opt/tools/calc", "-x"}, {"kcalc"}, LaunchCommand{"/opt/tools/calc", {"-x"}}},
      {{}, {"kcalc"}, std::nullopt},
  };
  for (const Case& c : cases) {
    // The view is copied into a string because the set is keyed by std::string.
    auto installed = [&](std::string_view p) { return c.installed.count(std::string(p)) != 0; };
    EXPECT_EQ(ResolveLaunch(c.words, installed), c.expected)
        << (c.words.empty() ? "(empty)" : c.words.front());
  }
}

}  // namespace
}  // namespace vix
