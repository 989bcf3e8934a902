#pragma once
#include <cstddef>

namespace vix {

// Where a document window goes, in pixels of the MDI client.
struct WindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowPlacement&) const = default;
};

// The two cascades of document windows; front ends place windows only where
// these say.

// A window the user opens: alone (`nth` 1, itself included) it fills the
// client; the `nth` open window after it steps a title bar further in from
// the top left, four steps before it starts again, at three quarters of the
// client's size.
WindowPlacement NewWindowPlacement(int nth, int client_width, int client_height);

// A window of the desktop restored at start-up: by its slot, shrunk by the
// number of windows restored (`restore_count`), on a screen of the given
// width and working-area height.
WindowPlacement RestoredWindowPlacement(int slot, std::size_t restore_count, int screen_width,
                                        int work_height);

// The screen width and work height that RestoredWindowPlacement takes for
// an MDI client of this size: the frame filled the screen, and its
// furniture took 70 pixels of the width and 84 of the work height.
struct ScreenSize {
  int width = 0, work_height = 0;
};
ScreenSize ScreenAroundClient(int client_width, int client_height);

// Where a window that wants `wanted` goes in a client of this size: it
// keeps its place and gives up width and height to end inside the client;
// only below a small usable size (title bar, scroll bars, buttons) does it
// move towards the top left instead, and it is never larger than the
// client. A window that fits stays as it is.
WindowPlacement FitInClient(const WindowPlacement& wanted, int client_width, int client_height);

}  // namespace vix
