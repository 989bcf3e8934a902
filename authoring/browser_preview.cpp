/*
 * Opens a file in a browser. When the configured browser path allows it, the file's
 * percent-encoded file URL goes first to the platform's own browser hand-off. Otherwise the
 * configured browser program is launched on the quoted plain path, and the user is asked for that
 * path first if none is set. The path dialog may change the settings. The caller gets a status
 * hold back only when the starting notice went to the status line.
 */
#include "authoring/browser_preview.h"

#include "dialogs/app_settings.h"
#include "dialogs/browser_path_choice.h"
#include "editor/status_report.h"
#include "platform/current_directory.h"
#include "platform/platform.h"
#include "tools/launcher_table.h"

namespace vix {
namespace {

constexpr const char* kCaption = "Vix";

// These bytes pass through unescaped, and '/' stays plain so path separators keep their meaning.
// Every other byte is escaped, including each byte of a multi-byte character.
bool IsUrlPlain(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

// Asks for the browser path when none is set; true when one is set then.
bool HaveBrowserPath(Platform& platform, AppSettings& settings) {
  if (!settings.browser_path.empty()) return true;
  if (platform.ShowMessage(MessageIcon::Question, MessageButtons::YesNo, kCaption,
                           "Definovat cestu k prohlížeči ?") != MessageAnswer::Yes)
    return false;
  ChooseBrowserPath(platform, settings);
  if (!settings.browser_path.empty()) return true;
  platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kCaption,
                       "Cesta k prohlížeči není definována");
  return false;
}

}  // namespace

std::string FileUrl(std::string_view path) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUrlPlain(c)) {
      url += ch;
    } else {
      url += '%';
      // The high nibble comes first, then the low one: a blank (0x20) gives '2' then '0', so
      // "%20".
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return url;
}

bool TriesRunningBrowser(std::string_view browser_path) {
  // An empty path, or one with no '/' (a bare program name), lets the platform hand-off be tried
  // first. So does a path whose WindowsProgramKey equals the one key compared here.
  return browser_path.empty() || browser_path.find('/') == std::string_view::npos ||
         WindowsProgramKey(browser_path) == "netscape";
}

std::optional<std::uint8_t> OpenInBrowser(std::string_view path, Platform& platform,
                                          AppSettings& settings, StatusReport& status) {
  // A successful hand-off shows no status notice, so no hold is returned. A failed one falls
  // through to launching the configured program.
  if (TriesRunningBrowser(settings.browser_path) && platform.OpenInBrowser(FileUrl(path)))
    return std::nullopt;
  // The user declined, or left the path unset, so nothing is launched.
  if (!HaveBrowserPath(platform, settings)) return std::nullopt;
  status.ShowText("Spouští se prohlížeč...");
  // Quoted words keep a path with blanks whole when the line is split.
  const std::string command_line =
      QuoteLaunchWord(settings.browser_path) + " " + QuoteLaunchWord(path);
  if (!platform.Launch(command_line, CurrentDirectory()))
    platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kCaption,
                         "Prohlížeč se nepodařilo spustit");
  // The hold is returned even when the launch failed, because the starting notice has already been
  // shown.
  return kBrowserStartHoldTicks;
}

}  // namespace vix
