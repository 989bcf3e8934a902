#pragma once
#include <array>
#include <optional>
#include <utility>

#include "editor/status_report.h"
#include "platform/command_ids.h"

namespace vix {

// The two keyboard switches, kept with the settings; both off at first.
struct KeyboardSwitches {
  bool zy_swap = false;         // Y and Z exchanged, as on a Czech keyboard
  bool czech_keyboard = false;  // number row and "=" give Czech letters
  bool operator==(const KeyboardSwitches&) const = default;
};

// Pending dead keys. Document windows share one of these; the dialog edit
// fields share another.
struct DeadKeyState {
  bool hacek_pending = false;
  bool carka_pending = false;
};

// PC scan codes: 2 to 11 are the keys 1 to 0 of the main row, 13 the "="
// key; keys elsewhere (the numeric keypad) give kNoScanCode here.
constexpr int kNoScanCode = 0;
// The scan code of the main-row key that types `c` on a US layout, or
// kNoScanCode for characters typed elsewhere.
int MainRowScanCode(char c);

// Translates one typed cp1250 character. Nothing means the character was a
// dead key and is swallowed. Called for every typed character before it is
// handled; afterwards the caller clears the state with ClearDeadKeys,
// except after a swallowed dead key.
std::optional<char> TranslateTypedChar(char c, int scan_code, const KeyboardSwitches& switches,
                                       DeadKeyState& state);
void ClearDeadKeys(DeadKeyState& state);

constexpr CommandId kCmdZYSwap = cmd::kZYSwap;
constexpr CommandId kCmdCzechKeyboard = cmd::kCzechKeyboard;

// The commands: flip a switch (wherever the settings keep it) and return the
// notice that says so on the status line.
StatusNotice ToggleZYSwap(bool& zy_swap);
StatusNotice ToggleCzechKeyboard(bool& czech_keyboard);
// The check marks of the two menu items, to be set after each toggle.
std::array<std::pair<CommandId, bool>, 2> KeyboardCheckMarks(const KeyboardSwitches& switches);

}  // namespace vix
