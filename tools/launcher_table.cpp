/*
 * Maps Windows accessory command lines onto programs installed here. ResolveLaunch turns the first
 * word into a key with WindowsProgramKey and walks kStandIns from top to bottom. It asks the
 * `installed` callback about each candidate and returns the first one found, with the line's
 * remaining words appended. QuoteLaunchWord writes a single word so that the launcher's split
 * gives it back whole.
 */
#include "tools/launcher_table.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace vix {
namespace {

enum class Needs { Nothing, FileArgument };

// A Linux program standing in for a Windows accessory: its command with any
// fixed arguments (words separated by blanks).
struct StandIn {
  const char* windows_program;  // as WindowsProgramKey gives it
  const char* command;
  Needs needs = Needs::Nothing;
};

// Windows accessories and their Linux stand-ins, tried top to bottom; the
// first one installed is started. To add a program, add rows in order of
// preference; a program with no row here is started under its own name.
constexpr StandIn kStandIns[] = {
    {"calc", "gnome-calculator"},
    {"calc", "kcalc"},
    {"calc", "galculator"},
    {"calc", "xcalc"},
    {"notepad", "xdg-open", Needs::FileArgument},
    {"notepad", "gnome-text-editor"},
    {"notepad", "gedit"},
    {"notepad", "kwrite"},
    {"notepad", "kate"},
    {"notepad", "mousepad"},
    {"notepad", "pluma"},
    {"notepad", "xed"},
    {"write", "libreoffice --writer"},
    {"write", "abiword"},
    {"pbrush", "pinta"},
    {"pbrush", "kolourpaint"},
    {"pbrush", "gimp"},
    {"paintbrush", "pinta"},
    {"paintbrush", "kolourpaint"},
    {"paintbrush", "gimp"},
    {"mspaint", "pinta"},
    {"mspaint", "kolourpaint"},
    {"mspaint", "gimp"},
    {"cdplayer", "kscd"},
    {"cdplayer", "vlc cdda://"},
    {"clock", "gnome-clocks"},
    {"clock", "xclock"},
    {"charmap", "gucharmap"},
    {"charmap", "gnome-characters"},
    {"charmap", "kcharselect"},
    {"calendar", "gnome-calendar"},
    {"calendar", "korganizer"},
    {"cardfile", "gnome-contacts"},
    {"cardfile", "kaddressbook"},
    {"clipbrd", "copyq"},
    {"clipbrd", "diodon"},
    {"clipbrd", "parcellite"},
    {"taskman", "gnome-system-monitor"},
    {"taskman", "plasma-systemmonitor"},
    {"taskman", "xfce4-taskmanager"},
    {"taskman", "lxtask"},
    {"sysmon", "gnome-system-monitor"},
    {"sysmon", "plasma-systemmonitor"},
    {"sysmon", "xfce4-taskmanager"},
    {"control", "gnome-control-center"},
    {"control", "systemsettings"},
    {"control", "xfce4-settings-manager"},
    {"winfile", "nautilus"},
    {"winfile", "dolphin"},
    {"winfile", "thunar"},
    {"winfile", "nemo"},
    {"winfile", "caja"},
    {"winfile", "pcmanfm"},
    {"explorer", "nautilus"},
    {"explorer", "dolphin"},
    {"explorer", "thunar"},
    {"explorer", "nemo"},
    {"explorer", "caja"},
    {"explorer", "pcmanfm"},
    {"progman", "xfce4-appfinder"},
    {"defrag", "gnome-disks"},
    {"defrag", "partitionmanager"},
    {"scandskw", "gnome-disks"},
    {"scandskw", "partitionmanager"},
    {"drvspace", "baobab"},
    {"drvspace", "filelight"},
    {"kbdview", "onboard"},
    {"kbdview", "florence"},
    {"tour", "gnome-tour"},
};

// Stream extraction splits at runs of whitespace, so no empty words come out. Every command in
// kStandIns is non-empty, so the caller's command.front() always exists.
std::vector<std::string> SplitWords(std::string_view command) {
  std::istringstream in{std::string(command)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::string QuoteLaunchWord(std::string_view word) {
  // The byte is handled as unsigned char so that isalnum never sees a negative value. Bytes from
  // 0x80 up are never plain, so locale-dependent letters always get quoted.
  const auto plain = [](unsigned char c) {
    return c < 0x80 &&
           (std::isalnum(c) ||
            std::string_view("/._-+,:@%=~").find(static_cast<char>(c)) != std::string_view::npos);
  };
  // An empty word is quoted as "" so that it still stands as its own word.
  if (!word.empty() && std::all_of(word.begin(), word.end(), plain)) return std::string(word);
  std::string quoted = "\"";
  // Example: a"b becomes "a"""b".
  for (char c : word) quoted += c == '"' ? std::string("\"\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string WindowsProgramKey(std::string_view program) {
  // The name is cut after the last backslash, slash or colon, so "C:NOTEPAD.EXE" gives "notepad".
  // The suffixes are checked .exe first and then .com, so "x.com.exe" loses both and gives "x".
  const std::size_t cut = program.find_last_of("\\/:");
  std::string key(cut == std::string_view::npos ? program : program.substr(cut + 1));
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (std::string_view ext : {".exe", ".com"})
    if (EndsWith(key, ext)) key.resize(key.size() - ext.size());
  return key;
}

std::optional<LaunchCommand> ResolveLaunch(const std::vector<std::string>& words,
                                           const ProgramInstalled& installed) {
  // An empty line, or an empty program word, starts nothing.
  if (words.empty() || words.front().empty()) return std::nullopt;
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  const std::string key = WindowsProgramKey(words.front());
  // Any '/' in the program word skips the table entirely, so the word is started as given, even
  // when its file name is in the table.
  const bool linux_path = words.front().find('/') != std::string::npos;
  bool known = false;
  for (const StandIn& s : kStandIns) {
    if (linux_path || key != s.windows_program) continue;
    known = true;
    std::vector<std::string> command = SplitWords(s.command);
    if ((s.needs == Needs::FileArgument && rest.empty())) continue;
    if (!installed(command.front())) continue;
    LaunchCommand launch{command.front(), {command.begin() + 1, command.end()}};
    launch.arguments.insert(launch.arguments.end(), rest.begin(), rest.end());
    return launch;
  }
  if (known) return std::nullopt;
  // The original word is passed on, not the key, so its directory, case and .exe suffix stay as
  // given.
  return LaunchCommand{words.front(), rest};
}

}  // namespace vix
