/*
 * Tests two startup checks. One is the parsing of the program's arguments into a CommandLine with
 * a mode, files, an output and a text. The other is the decision whether the desktop can reach a
 * display. Parse feeds ParseCommandLine the same arguments twice, as locally decoded QStrings and
 * as the raw byte strings. MissingDisplay gets a lookup function instead of the process
 * environment, so each case's variables come from a plain map.
 */
#include "frontends/qt/command_line.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <map>
#include <regex>

#include "frontends/qt/display_presence.h"

namespace vix {
namespace {

// Puts "vix" in front of the arguments, as argv[0] would be. It hands over both forms, so the
// non-UTF-8 case can expect its raw bytes back in files. The vector is taken by value, so the
// insert leaves the caller's list alone.
CommandLine Parse(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "vix");
  QStringList list;
  for (const std::string& a : arguments) list << QString::fromLocal8Bit(a.c_str());
  return ParseCommandLine(list, arguments);
}

TEST(CommandLineTest, ModesFilesAndUsageErrors) {
  using enum ProgramMode;
  // One row per command line. For UsageError and Help rows, only the mode and the text are
  // compared, so their files and output columns are not checked.
  struct Case {
    std::vector<std::string> arguments;
    ProgramMode mode;
    std::vector<std::string> files;
    std::string output;
    std::string text;  // found in the help or the reason of a usage error
  } cases[] = {
      {{}, Desktop, {}, "", ""},
      {{"a.htm", "b.htm", "c.htm"}, Desktop, {"a.htm", "b.htm", "c.htm"}, "", ""},
      {{"--", "--check"}, Desktop, {"--check"}, "", ""},
      {{"\xE8\xE1p.htm"}, Desktop, {"\xE8\xE1p.htm"}, "", ""},  // not UTF-8: the bytes stay
      {{"--help"}, Help, {}, "--export", ""},
      {{"-h"}, Help, {}, "-o, --output <VÝSTUP>", ""},
      {{"--check", "a.htm", "site"}, Check, {"a.htm", "site"}, "", ""},
      {{"--export", "a.htm"}, Export, {"a.htm"}, "", ""},
      {{"--export", "a.htm", "-o", "out.txt"}, Export, {"a.htm"}, "out.txt", ""},
      {{"-o", "out.txt", "--export", "a.htm"}, Export, {"a.htm"}, "out.txt", ""},
      {{"--check"}, UsageError, {}, "", "--check potřebuje aspoň jeden SOUBOR"},
      {{"--export"}, UsageError, {}, "", "--export potřebuje právě jeden SOUBOR"},
      {{"--export", "a", "b"}, UsageError, {}, "", "právě jeden"},
      {{"--check", "--export", "a"}, UsageError, {}, "", "nelze použít zároveň"},
      {{"-o", "x.txt", "a.htm"}, UsageError, {}, "", "-o patří k volbě --export"},
      {{"a.htm", "--batch", "s.vix"}, UsageError, {}, "", "--batch musí být první"},
      {{"--bogus"}, UsageError, {}, "", "bogus"},
      {{"--export", "a", "-o"}, UsageError, {}, "", "-o"},
  };
  for (const Case& c : cases) {
    // Labels a failure with the first argument, or "(none)" for the empty line. Several rows start
    // alike, so the label narrows a failure without always naming its row.
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.mode, c.mode);
    if (c.mode == UsageError || c.mode == Help) {
      // A substring search, so a row gives only the telling part of the message, for example
      // "bogus" out of the reason for "--bogus".
      EXPECT_NE(line.text.find(c.text), std::string::npos) << line.text;
      continue;
    }
    EXPECT_EQ(line.files, c.files);
    EXPECT_EQ(line.output, c.output);
  }
}

// Both spellings must give exactly "vix", a space, dot-separated numbers and one newline, for
// example "vix 1.2.3\n". regex_match fails on any extra text.
TEST(CommandLineTest, VersionIsTheProjectsOnEitherSpelling) {
  for (const char* option : {"--version", "-v"}) {
    const CommandLine line = Parse({option});
    EXPECT_EQ(line.mode, ProgramMode::Version);
    EXPECT_TRUE(std::regex_match(line.text, std::regex("vix [0-9]+(\\.[0-9]+)*\n"))) << line.text;
  }
}

TEST(DisplayPresenceTest, TheDesktopNeedsADisplayItsPlatformCanReach) {
  using Environment = std::map<std::string, std::string>;
  // An empty DISPLAY counts as none, and an empty QT_QPA_PLATFORM falls back to DISPLAY. "xcb"
  // needs DISPLAY, while "wayland" is not satisfied by DISPLAY. "wayland;xcb" with DISPLAY ":1" is
  // reachable through its xcb entry. "offscreen" and "minimal:…" need no display at all.
  const std::pair<Environment, bool> cases[] = {
      {{}, false},
      {{{"DISPLAY", ""}}, false},
      {{{"DISPLAY", ":0"}}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
      {{{"QT_QPA_PLATFORM", "minimal:enable_fonts"}}, true},
      {{{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":0"}}, true},
      {{{"QT_QPA_PLATFORM", "xcb"}}, false},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, true},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":1"}}, false},
      {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}, true},
  };
  for (const auto& [environment, reachable] : cases) {
    // Answers like getenv: nullptr for an unset name. The returned pointer stays valid as long as
    // the case's map does.
    const auto missing = MissingDisplay([&environment](const char* name) -> const char* {
      const auto it = environment.find(name);
      return it == environment.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(!missing.has_value(), reachable) << environment.size();
    if (missing) {
      // The reason must be a single line that begins with the program name and the fixed prefix.
      EXPECT_EQ(missing->find('\n'), std::string::npos);
      EXPECT_TRUE(missing->starts_with("vix: chybí grafický displej")) << *missing;
    }
  }
}

}  // namespace
}  // namespace vix
