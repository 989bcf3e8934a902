/*
 * Decides from the environment alone, before Qt starts, whether a graphical display can be
 * reached, and guards the opening of the display. The guard records a failure line and holds Qt's
 * messages, a fatal message prints that line and exits with kExitTrouble, and Release replays what
 * was held. That state lives in file-level globals.
 */
#include "frontends/qt/display_presence.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "frontends/cli/exit_status.h"

namespace vix {
namespace {

bool IsSet(const EnvironmentLookup& environment, const char* name) {
  const char* value = environment(name);
  return value && *value;
}

// One entry of QT_QPA_PLATFORM ("xcb", "wayland-egl", "offscreen:size=...").
bool PlatformFindsDisplay(std::string_view entry, const EnvironmentLookup& environment) {
  const std::string_view name = entry.substr(0, entry.find(':'));
  if (name == "xcb") return IsSet(environment, "DISPLAY");
  if (name.starts_with("wayland")) return IsSet(environment, "WAYLAND_DISPLAY");
  // Any other named platform counts as having a display; an empty name, as in a list ending in
  // ';', does not.
  return !name.empty();  // offscreen, minimal, vnc, eglfs ... need no display variable
}

// The line printed when Qt cannot open the display, and what it said meanwhile.
std::string failure_line;
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
std::vector<HeldMessage> held;
QtMessageHandler previous_handler = nullptr;

void HoldingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", failure_line.c_str());
    // _Exit ends the process at once, without atexit handlers or destructors.
    std::_Exit(kExitTrouble);
  }
  held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

std::optional<std::string> MissingDisplay(const EnvironmentLookup& environment) {
  const char* platform = environment("QT_QPA_PLATFORM");
  if (platform && *platform) {
    // A list of platforms is tried in turn.
    for (std::string_view rest = platform;;) {
      const std::size_t end = rest.find(';');
      // The first entry that finds its display is enough: "wayland;xcb" with only DISPLAY set
      // fails on wayland and passes on xcb.
      if (PlatformFindsDisplay(rest.substr(0, end), environment)) return std::nullopt;
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    return "vix: chybí grafický displej pro QT_QPA_PLATFORM=" + std::string(platform) +
           " (bez displeje pracují volby --check, --export a --batch)";
  }
  // Without QT_QPA_PLATFORM, either display variable will do.
  if (IsSet(environment, "DISPLAY") || IsSet(environment, "WAYLAND_DISPLAY")) return std::nullopt;
  return std::string(
      "vix: chybí grafický displej, není nastaveno DISPLAY ani WAYLAND_DISPLAY (bez displeje "
      "pracují volby --check, --export a --batch)");
}

DisplayOpeningGuard::DisplayOpeningGuard(const EnvironmentLookup& environment) {
  const char* display = environment("DISPLAY");
  const char* wayland = environment("WAYLAND_DISPLAY");
  failure_line = "vix: grafický displej nejde otevřít";
  if (display && *display) failure_line += std::string(" (DISPLAY=") + display + ")";
  if (wayland && *wayland) failure_line += std::string(" (WAYLAND_DISPLAY=") + wayland + ")";
  held.clear();
  previous_handler = qInstallMessageHandler(HoldingHandler);
}

void DisplayOpeningGuard::Release() {
  // A second call does nothing, so messages are replayed once.
  if (!active_) return;
  active_ = false;
  qInstallMessageHandler(previous_handler);
  for (const HeldMessage& message : held) {
    // Each message goes out again through the restored handler, with its category but no file,
    // line or function.
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace vix
