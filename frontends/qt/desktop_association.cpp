#include "frontends/qt/desktop_association.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/atomic_file.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIconKey = "\\DefaultIcon";
constexpr std::string_view kCommandKey = "\\shell\\open\\command";
constexpr std::string_view kEntrySection = "[Desktop Entry]";
constexpr std::string_view kDefaultsSection = "[Default Applications]";
// A program file is no icon on this desktop; the theme's page icon stands in.
constexpr std::string_view kIcon = "text-html";

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string EntryFileName(std::string_view class_name) { return Lower(class_name) + ".desktop"; }

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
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
  std::string value;
  for (char c : arg) value += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return value;
}

std::string RunningProgram() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

// Creates the entry when it is missing and sets one of its keys.
bool SetEntryKey(const AssociationPaths& paths, std::string_view class_name, const std::string& key,
                 const std::string& value) {
  if (class_name.empty()) return false;
  const std::string file =
      (fs::path(paths.applications_directory) / EntryFileName(class_name)).string();
  std::vector<std::string> lines = ReadLines(file);
  if (std::find(lines.begin(), lines.end(), kEntrySection) == lines.end()) {
    const std::string program = RunningProgram();
    if (program.empty()) return false;
    lines = {std::string(kEntrySection),
             "Type=Application",
             "Name=Vix",
             "Comment=Editor HTML",
             "Exec=" + ExecArgument(program) + " %f",
             "Icon=" + std::string(kIcon),
             "Terminal=false",
             "MimeType=text/html;"};
  }
  SetKey(lines, kEntrySection, key, value);
  return WriteLines(file, lines);
}

bool SetDefaultForHtml(const AssociationPaths& paths, std::string_view class_name) {
  if (!SetEntryKey(paths, class_name, "MimeType", "text/html;")) return false;
  std::vector<std::string> lines = ReadLines(paths.mimeapps_file);
  SetKey(lines, kDefaultsSection, "text/html", EntryFileName(class_name));
  return WriteLines(paths.mimeapps_file, lines);
}

// "PROGRAM %1": the program path before the placeholder.
bool SetCommand(const AssociationPaths& paths, std::string_view class_name,
                std::string_view value) {
  constexpr std::string_view kPlaceholder = " %1";
  if (!EndsWith(value, kPlaceholder) || value.size() == kPlaceholder.size()) return false;
  const std::string exec =
      ExecArgument(value.substr(0, value.size() - kPlaceholder.size())) + " %f";
  return SetEntryKey(paths, class_name, "Exec", exec);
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
  if (EndsWith(key, kIconKey))
    return SetEntryKey(paths, key.substr(0, key.size() - kIconKey.size()), "Icon",
                       std::string(kIcon));
  if (EndsWith(key, kCommandKey))
    return SetCommand(paths, key.substr(0, key.size() - kCommandKey.size()), value);
  return false;
}

}  // namespace vix
