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

// A window the user opens: the `nth` open window (from 1, itself included)
// steps a title bar further in from the top left, four steps before it
// starts again, at three quarters of the client's size.
WindowPlacement NewWindowPlacement(int nth, int client_width, int client_height);

// A window of the desktop restored at start-up: by its slot, shrunk by the
// number of windows restored (`restore_count`), on a screen of the given
// width and working-area height.
WindowPlacement RestoredWindowPlacement(int slot, std::size_t restore_count, int screen_width,
                                        int work_height);

}  // namespace vix
