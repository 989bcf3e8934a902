#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vix {

// A program to start directly: its name or path and its arguments.
struct LaunchCommand {
  std::string program;
  std::vector<std::string> arguments;

  bool operator==(const LaunchCommand&) const = default;
};

// Tells whether a program name can be found on PATH.
using ProgramInstalled = std::function<bool(std::string_view program)>;

// The name a Windows program is known by in the launcher table: the file
// name without its directory and without ".exe" or ".com", in lower case
// ("C:\WINDOWS\NOTEPAD.EXE" -> "notepad").
std::string WindowsProgramKey(std::string_view program);

// A word as a command line holds it, so that the launcher's split gives it
// back whole: a word of plain ASCII name characters stays as it is; any
// other is put in double quotes, a quote inside it written as three (the
// split takes blanks of every kind, also beyond ASCII, as separators).
std::string QuoteLaunchWord(std::string_view word);

// Maps a command line already split into words onto what runs here. A
// Windows program of the table becomes its first stand-in found installed,
// with the stand-in's fixed arguments before the line's own; a name not in
// the table, or one with a Linux directory part, is started as given.
// Nothing when the line is empty or no stand-in is installed.
std::optional<LaunchCommand> ResolveLaunch(const std::vector<std::string>& words,
                                           const ProgramInstalled& installed);

}  // namespace vix
