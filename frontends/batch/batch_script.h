#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_template.h"
#include "platform/platform_types.h"

namespace vix {

// A fault in a batch script, found while reading it or while running it
// (an answer that does not fit the question). The run stops with status 2.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
  int Line() const { return line_; }
  // "error LINE: reason", the line printed on standard error.
  std::string Report() const;

 private:
  int line_;
};

// What a `dialog` setting ID=VALUE does to its control.
enum class SettingKind {
  Text,        // ID="text"
  Number,      // ID=123 (also 1/0 for check boxes and radio buttons)
  Empty,       // ID=
  Color,       // ID=#rrggbb
  RightClick,  // ID=-
  Click,       // ID=@click
  Show,        // show: print the controls as they stand (no ID)
  Buttons,     // buttons: print the push buttons (no ID)
};

struct DialogSetting {
  ControlId id = 0;
  SettingKind kind = SettingKind::Empty;
  std::string text;           // Text: cp1250 bytes
  std::u32string characters;  // Text: the characters, for a field that holds them
  long number = 0;            // Number
  Rgb color = 0;              // Color
};

enum class ArgumentKind { Word, Number, Text, Setting };

// One argument as typed. `text` holds a word or number as spelled, or the
// cp1250 bytes of a quoted text, a character without a cp1250 form written
// as its numeric character reference; `characters` the quoted text's
// characters, each standing for itself (a \xHH escape for the cp1250
// byte's character).
struct Argument {
  ArgumentKind kind = ArgumentKind::Word;
  std::string text;
  std::u32string characters;
  std::string bytes;  // a quoted text with its characters in UTF-8
  long number = 0;
  DialogSetting setting;
};

// One directive of a script, its arguments already checked against the
// directive's shape, so a runner may read them by position.
struct Directive {
  int line = 0;
  std::string name;
  std::vector<Argument> arguments;

  std::size_t Count() const { return arguments.size(); }
  const std::string& Text(std::size_t i) const { return arguments.at(i).text; }
  const std::u32string& Characters(std::size_t i) const { return arguments.at(i).characters; }
  const std::string& Bytes(std::size_t i) const { return arguments.at(i).bytes; }
  long Number(std::size_t i) const { return arguments.at(i).number; }
  bool Is(std::size_t i, std::string_view word) const;
  // A quoted path converted to the UTF-8 the core holds paths in.
  std::string Path(std::size_t i) const;
};

// Reads a whole script (UTF-8). Throws ScriptError at the first fault.
std::vector<Directive> ParseScript(std::string_view script);

// Dialog template names are compared without regard to case.
bool SameDialogName(std::string_view a, std::string_view b);
// "#rrggbb" (either case) as a colour.
std::optional<Rgb> ParseHexColor(std::string_view word);
// "YYYY-MM-DD" and "HH:MM:SS" as a clock time with zero hundredths.
std::optional<ClockTime> ParseClock(std::string_view date, std::string_view time);
// A key combination as `shortcut` takes it: modifiers "Ctrl+", "Alt+",
// "Shift+" followed by one character or key name.
bool IsShortcut(std::string_view keys);

}  // namespace vix
