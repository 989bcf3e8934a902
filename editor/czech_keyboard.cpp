#include "editor/czech_keyboard.h"

namespace vix {
namespace {

// What the keys 0 to 9 of the main row type with the Czech keyboard, in
// cp1250, indexed by the digit: é 1 ě š č ř ž ý á í.
constexpr char kNumberRow[10] = {'\xE9', '1',    '\xEC', '\x9A', '\xE8',
                                 '\xF8', '\x9E', '\xFD', '\xE1', '\xED'};

struct LetterRow {
  char base, caron, acute;
};

// Letters a dead key changes, with their caron and acute forms (cp1250); a
// form the letter does not have repeats the base. The caron on U gives the
// ring, as on the Czech layout. To extend, add a row.
constexpr LetterRow kLetters[] = {
    {'A', 'A', '\xC1'},     // Á
    {'C', '\xC8', 'C'},     // Č
    {'D', '\xCF', 'D'},     // Ď
    {'E', '\xCC', '\xC9'},  // Ě É
    {'I', 'I', '\xCD'},     // Í
    {'N', '\xD2', 'N'},     // Ň
    {'O', 'O', '\xD3'},     // Ó
    {'R', '\xD8', 'R'},     // Ř
    {'S', '\x8A', 'S'},     // Š
    {'T', '\x8D', 'T'},     // Ť
    {'U', '\xD9', '\xDA'},  // Ů Ú
    {'Y', 'Y', '\xDD'},     // Ý
    {'Z', '\x8E', 'Z'},     // Ž
    {'a', 'a', '\xE1'},     // á
    {'c', '\xE8', 'c'},     // č
    {'d', '\xEF', 'd'},     // ď
    {'e', '\xEC', '\xE9'},  // ě é
    {'i', 'i', '\xED'},     // í
    {'n', '\xF2', 'n'},     // ň
    {'o', 'o', '\xF3'},     // ó
    {'r', '\xF8', 'r'},     // ř
    {'s', '\x9A', 's'},     // š
    {'t', '\x9D', 't'},     // ť
    {'u', '\xF9', '\xFA'},  // ů ú
    {'y', 'y', '\xFD'},     // ý
    {'z', '\x9E', 'z'},     // ž
};

constexpr int kEqualsScanCode = 13;
constexpr Rgb kNoticeColor = MakeRgb(128, 0, 0);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Keys 2 to 0 and "="; the key 1 types 1 anyway.
bool IsCzechRowKey(int scan_code) {
  return (scan_code >= 3 && scan_code <= 11) || scan_code == kEqualsScanCode;
}

// The letters the Z-Y swap exchanges.
constexpr std::pair<char, char> kSwappedLetters[] = {
    {'Y', 'Z'}, {'Z', 'Y'}, {'y', 'z'}, {'z', 'y'}};

char SwapZY(char c) {
  for (const auto& [typed, produced] : kSwappedLetters)
    if (c == typed) return produced;
  return c;
}

char ApplyDeadKey(char c, const DeadKeyState& state) {
  if (!state.hacek_pending && !state.carka_pending) return c;
  for (const LetterRow& row : kLetters)
    if (row.base == c) return state.hacek_pending ? row.caron : row.acute;
  return c;
}

}  // namespace

int MainRowScanCode(char c) {
  if (c == '=' || c == '+') return kEqualsScanCode;
  if (c == '0') return 11;
  if (c >= '1' && c <= '9') return c - '1' + 2;
  return kNoScanCode;
}

std::optional<char> TranslateTypedChar(char c, int scan_code, const KeyboardSwitches& switches,
                                       DeadKeyState& state) {
  if (switches.zy_swap) c = SwapZY(c);
  if (!switches.czech_keyboard) return c;
  if ((c == '=' || c == '+' || IsDigit(c)) && IsCzechRowKey(scan_code)) {
    if (IsDigit(c)) return kNumberRow[c - '0'];
    bool& toggled = c == '=' ? state.carka_pending : state.hacek_pending;
    bool& cleared = c == '=' ? state.hacek_pending : state.carka_pending;
    toggled = !toggled;
    cleared = false;
    return std::nullopt;
  }
  if (IsAsciiLetter(c)) return ApplyDeadKey(c, state);
  return c;
}

void ClearDeadKeys(DeadKeyState& state) { state = DeadKeyState{}; }

StatusNotice ToggleZYSwap(bool& zy_swap) {
  zy_swap = !zy_swap;
  return {zy_swap ? "Znaky Z-Y jsou nyní zaměněny..." : "Znaky Z-Y nejsou nyní zaměněny...",
          kNoticeColor};
}

StatusNotice ToggleCzechKeyboard(bool& czech_keyboard) {
  czech_keyboard = !czech_keyboard;
  return {czech_keyboard ? "Čeština aktivována..." : "Čeština deaktivována...", kNoticeColor};
}

std::array<std::pair<CommandId, bool>, 2> KeyboardCheckMarks(const KeyboardSwitches& switches) {
  return {{{kCmdZYSwap, switches.zy_swap}, {kCmdCzechKeyboard, switches.czech_keyboard}}};
}

}  // namespace vix
