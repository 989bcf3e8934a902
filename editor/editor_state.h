#pragma once
#include <cstdint>

namespace vix {

// The keys the editor handles itself; the front end maps its key codes to
// these. Everything else arrives as Other (or as a typed character).
enum class EditKey : std::uint8_t {
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  Shift,
  Control,
  Other
};

// Keyboard state shared by all document windows. MainWindow owns one.
struct EditorState {
  bool insert_mode = true;  // false: typed characters overwrite
  bool shift_down = false;
  bool ctrl_down = false;
};

// A key went up. Shift and Ctrl are taken from the physical keys (the
// front end reads them), except that the released key itself counts as up.
inline void KeyReleased(EditorState& state, EditKey key, bool shift_physical, bool ctrl_physical) {
  state.shift_down = shift_physical && key != EditKey::Shift;
  state.ctrl_down = ctrl_physical && key != EditKey::Control;
}

// The 100 ms refresh from the physical key state.
inline void RefreshModifiers(EditorState& state, bool shift_physical, bool ctrl_physical) {
  state.shift_down = shift_physical;
  state.ctrl_down = ctrl_physical;
}

}  // namespace vix
