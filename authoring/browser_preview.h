#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vix {

class Platform;
class StatusReport;
struct AppSettings;

// The file URL of an absolute path: "file://" and the path's bytes, every
// byte other than A-Z a-z 0-9 - . _ ~ / written as %HH (upper-case hex):
// "/home/u/My Page.htm" -> "file:///home/u/My%20Page.htm".
std::string FileUrl(std::string_view path);

// Whether a browser path lets the browser the desktop already runs take the
// page first: none is set, or it names no directory, or its program is
// Netscape's. Any other browser is started directly.
bool TriesRunningBrowser(std::string_view browser_path);

// How long the shell keeps the starting notice in the status line (ticks).
constexpr std::uint8_t kBrowserStartHoldTicks = 60;

// Shows the file `path` in a browser: hands its file URL to the desktop's
// browser where TriesRunningBrowser says so; when that is not tried or
// fails, starts the browser program with the plain path (asking for the
// browser path when none is set). Returns the StatusHold the shell must
// set when the starting notice was shown.
std::optional<std::uint8_t> OpenInBrowser(std::string_view path, Platform& platform,
                                          AppSettings& settings, StatusReport& status);

}  // namespace vix
