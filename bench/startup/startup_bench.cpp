// Time from starting a program to its main window being mapped on the X
// display named by DISPLAY (run under Xvfb), for vix and for a minimal Qt 6
// main window built beside it. The window is seen by listening for MapNotify
// on the root window, so neither program carries any timing code. Compare
// the medians (bench/startup/run.sh starts the display and runs this).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

// A display connection that hears every top-level window being mapped.
class MapListener {
 public:
  MapListener() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    screen_width_ = screen->width_in_pixels;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
  }
  ~MapListener() { xcb_disconnect(connection_); }
  bool Ok() const { return !xcb_connection_has_error(connection_); }

  // Waits for the main window: both programs size it to 9/10 of the screen,
  // so it is the first managed window mapped at least half the screen wide
  // (dialogs and tool tips are smaller or override-redirect).
  bool WaitForMainWindow() {
    while (XcbReply<xcb_generic_event_t> event{xcb_wait_for_event(connection_)}) {
      if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
      if (map->override_redirect) continue;
      XcbReply<xcb_get_geometry_reply_t> geometry{
          xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, map->window), nullptr)};
      if (geometry && geometry->width * 2 >= screen_width_) return true;
    }
    return false;  // the display went away
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  int screen_width_ = 0;
};

// A home of its own, so no stored configuration or desktop changes what
// vix does at start.
const std::string& ScratchHome() {
  static const std::string home = [] {
    std::string dir = (std::filesystem::temp_directory_path() / "vix_startup_XXXXXX").string();
    return std::string(mkdtemp(dir.data()) ? dir : "/tmp");
  }();
  return home;
}

constexpr const char* kVix = VIX_PROGRAM_PATH;
constexpr const char* kMinimal = VIX_MINIMAL_WINDOW_PATH;

pid_t Launch(const char* program) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("HOME", ScratchHome().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", ScratchHome().c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");  // the display, not offscreen
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// One start until the main window is mapped, in milliseconds; nullopt when
// the display closed first.
std::optional<double> StartUntilMapped(MapListener& listener, const char* program) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = Launch(program);
  const bool mapped = listener.WaitForMainWindow();
  const Clock::time_point end = Clock::now();
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  if (!mapped) return std::nullopt;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Each iteration starts both programs, in turns, so a busy machine slows
// both alike; the time is vix's, the counters are the medians and their
// ratio.
void BM_StartUntilMapped(benchmark::State& state) {
  MapListener listener;
  if (!listener.Ok()) {
    state.SkipWithError("no X display (run under Xvfb with DISPLAY set)");
    return;
  }
  std::vector<double> vix, minimal;
  for (auto _ : state) {
    const bool vix_first = vix.size() % 2 == 0;
    const auto first = StartUntilMapped(listener, vix_first ? kVix : kMinimal);
    const auto second = StartUntilMapped(listener, vix_first ? kMinimal : kVix);
    if (!first || !second) {
      state.SkipWithError("the display closed before a window was mapped");
      return;
    }
    vix.push_back(vix_first ? *first : *second);
    minimal.push_back(vix_first ? *second : *first);
    state.SetIterationTime(vix.back() / 1000);
  }
  state.counters["vix_median_ms"] = Median(vix);
  state.counters["minimal_median_ms"] = Median(minimal);
  state.counters["vix_per_minimal"] = Median(vix) / Median(minimal);
}
BENCHMARK(BM_StartUntilMapped)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
