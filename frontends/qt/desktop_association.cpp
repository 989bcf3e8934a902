#include "frontends/qt/desktop_association.h"

#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "frontends/qt/installed_desktop_entry.h"
#include "platform/atomic_file.h"
#include "platform/program_paths.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIconKey = "\\DefaultIcon";
constexpr std::string_view kCommandKey = "\\shell\\open\\command";
constexpr std::string_view kEntrySection = "[Desktop Entry]";
constexpr std::string_view kDefaultsSection = "[Default Applications]";
// The entry's file name is its desktop file ID: the user's copy stands in
// for the installed one instead of appearing beside it.
constexpr std::string_view kEntryFileName = "vix.desktop";
// The icon lies beside the binary in a build tree, in the theme when installed.
constexpr std::string_view kIconFileName = "vix.svg";
constexpr std::string_view kIconDirectory = "share/icons/hicolor/scalable/apps";

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return SplitLines(text.str());
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  AtomicFile file(path);
  return file.Open() && file.Write(text) && file.Commit();
}

// Sets `key=value` in `section`, replacing the key's line there or adding
// one at the section's end; a missing section is appended.
void SetKey(std::vector<std::string>& lines, std::string_view section, const std::string& key,
            const std::string& value) {
  auto start = std::find(lines.begin(), lines.end(), section);
  if (start == lines.end()) {
    if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    lines.emplace_back(section);
    lines.push_back(key + '=' + value);
    return;
  }
  auto end = std::find_if(start + 1, lines.end(),
                          [](const std::string& l) { return !l.empty() && l.front() == '['; });
  auto found = std::find_if(start + 1, end, [&](const std::string& l) {
    return l.compare(0, key.size() + 1, key + '=') == 0;
  });
  if (found != end) {
    *found = key + '=' + value;
    return;
  }
  while (end != start + 1 && (end - 1)->empty()) --end;
  lines.insert(end, key + '=' + value);
}

// A desktop file string value: a backslash is the one character to escape
// in a path.
std::string StringValue(std::string_view text) {
  std::string value;
  for (char c : text) value += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return value;
}

// A key's value in the installed entry's main section.
std::string InstalledValue(std::string_view key) {
  const std::string prefix = std::string(key) + '=';
  for (const std::string& line : SplitLines(InstalledDesktopEntry()))
    if (line.starts_with(prefix)) return line.substr(prefix.size());
  return {};
}

// A program path as one argument of an Exec line, quoted where the desktop
// entry rules ask, then escaped as a desktop file string value.
std::string ExecArgument(std::string_view program) {
  const bool plain = program.find_first_of(" \t\n\"'\\><~|&;$*?#()`=%") == std::string_view::npos;
  std::string arg;
  if (plain) {
    arg = program;
  } else {
    arg = "\"";
    for (char c : program) {
      if (c == '"' || c == '`' || c == '$' || c == '\\') arg += '\\';
      arg += c;
    }
    arg += '"';
  }
  return StringValue(arg);
}

// The program the installed entry starts: the one PATH finds for the first
// word of its Exec line.
bool IsInstalledProgram(const std::string& program) {
  const std::string exec = InstalledValue("Exec");
  const std::string name = exec.substr(0, exec.find(' '));
  const QString found = QStandardPaths::findExecutable(QString::fromStdString(name));
  std::error_code ec;
  return !found.isEmpty() && fs::equivalent(found.toStdString(), program, ec);
}

// The entry's Exec and Icon values for `program`: the installed entry's own
// for the installed program, else its path and the icon file that lies
// with it (the theme's icon when there is none).
std::string ExecValue(const std::string& program) {
  if (IsInstalledProgram(program)) return InstalledValue("Exec");
  return ExecArgument(program) + " %F";
}

std::string IconValue(const std::string& program) {
  if (IsInstalledProgram(program)) return InstalledValue("Icon");
  const std::string icon = ProgramDataFile(program, kIconDirectory, kIconFileName);
  return icon.empty() ? InstalledValue("Icon") : StringValue(icon);
}

std::string EntryPath(const AssociationPaths& paths) {
  return (fs::path(paths.applications_directory) / kEntryFileName).string();
}

// The installed entry, pointed at the running program.
bool WriteProgramEntry(const AssociationPaths& paths) {
  const std::string program = ProgramFilePath();
  if (program.empty()) return false;
  std::vector<std::string> lines = SplitLines(InstalledDesktopEntry());
  SetKey(lines, kEntrySection, "Exec", ExecValue(program));
  SetKey(lines, kEntrySection, "Icon", IconValue(program));
  return WriteLines(EntryPath(paths), lines);
}

// Sets one key of the program's entry, writing the entry first when it is
// missing.
bool SetEntryKey(const AssociationPaths& paths, const std::string& key, const std::string& value) {
  std::vector<std::string> lines = ReadLines(EntryPath(paths));
  if (std::find(lines.begin(), lines.end(), kEntrySection) == lines.end()) {
    if (!WriteProgramEntry(paths)) return false;
    lines = ReadLines(EntryPath(paths));
  }
  SetKey(lines, kEntrySection, key, value);
  return WriteLines(EntryPath(paths), lines);
}

bool SetDefaultForHtml(const AssociationPaths& paths, std::string_view class_name) {
  if (class_name.empty() || !WriteProgramEntry(paths)) return false;
  std::vector<std::string> lines = ReadLines(paths.mimeapps_file);
  SetKey(lines, kDefaultsSection, "text/html", std::string(kEntryFileName));
  return WriteLines(paths.mimeapps_file, lines);
}

// "PROGRAM,N": the program path before the icon's index.
bool SetIcon(const AssociationPaths& paths, std::string_view value) {
  const std::size_t comma = value.rfind(',');
  if (comma == std::string_view::npos || comma == 0) return false;
  return SetEntryKey(paths, "Icon", IconValue(std::string(value.substr(0, comma))));
}

// "PROGRAM %1": the program path before the placeholder.
bool SetCommand(const AssociationPaths& paths, std::string_view value) {
  constexpr std::string_view kPlaceholder = " %1";
  if (!EndsWith(value, kPlaceholder) || value.size() == kPlaceholder.size()) return false;
  return SetEntryKey(paths, "Exec",
                     ExecValue(std::string(value.substr(0, value.size() - kPlaceholder.size()))));
}

std::string EnvOr(const char* name, const fs::path& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : fallback.string();
}

}  // namespace

AssociationPaths UserAssociationPaths() {
  const char* home_env = std::getenv("HOME");
  const fs::path home = home_env ? home_env : "";
  const fs::path data = EnvOr("XDG_DATA_HOME", home / ".local" / "share");
  const fs::path config = EnvOr("XDG_CONFIG_HOME", home / ".config");
  return {(data / "applications").string(), (config / "mimeapps.list").string()};
}

bool WriteAssociation(const AssociationPaths& paths, std::string_view key, std::string_view value) {
  if (key == ".htm") return SetDefaultForHtml(paths, value);
  if (EndsWith(key, kIconKey) && key.size() > kIconKey.size()) return SetIcon(paths, value);
  if (EndsWith(key, kCommandKey) && key.size() > kCommandKey.size())
    return SetCommand(paths, value);
  return false;
}

}  // namespace vix
