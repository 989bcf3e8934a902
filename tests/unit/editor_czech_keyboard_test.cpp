/*
 * Tests the Czech keyboard translation. The main-row digits give Czech letters while keypad digits
 * stay digits. The dead keys '=' and '+' combine with the next letter. Z and Y can be swapped. The
 * tests also cover the toggles' status notices and the menu check marks. Type feeds keys through
 * TranslateTypedChar with one DeadKeyState, as the character handler does.
 */
#include <gtest/gtest.h>

#include "editor/codepage.h"
#include "editor/czech_keyboard.h"

namespace vix {
namespace {

enum class Keys { MainRow, Keypad };

// Types `keys` as the character handler does: translate, insert what comes
// out, and clear the dead keys after every character that was not swallowed.
std::string Type(std::string_view keys, KeyboardSwitches switches, Keys where = Keys::MainRow) {
  DeadKeyState state;
  std::string typed;
  for (char c : keys) {
    // Keypad keys carry no scan code, so the keypad digits stay digits.
    const int scan = where == Keys::Keypad ? kNoScanCode : MainRowScanCode(c);
    if (auto out = TranslateTypedChar(c, scan, switches, state)) {
      typed += *out;
      // A dead key pending from before the produced character must not reach the next one.
      ClearDeadKeys(state);
    }
  }
  return Cp1250ToUtf8(typed);
}

// As the cases show, the first switch swaps Z and Y and the second turns on the Czech layout.
constexpr KeyboardSwitches kCzech{false, true};
constexpr KeyboardSwitches kSwap{true, false};
constexpr KeyboardSwitches kBoth{true, true};
constexpr KeyboardSwitches kOff{false, false};

TEST(CzechKeyboardTest, Translation) {
  struct Case {
    const char* keys;
    KeyboardSwitches switches;
    Keys where;
    const char* typed;  // UTF-8
  } cases[] = {
      {"1234567890", kCzech, Keys::MainRow, "1ěščřžýáíé"},
      {"20", kCzech, Keys::Keypad, "20"},
      {"=e+e+u=c", kCzech, Keys::MainRow, "éěůc"},
      {"+be", kCzech, Keys::MainRow, "be"},    // b clears the caron
      {"==e", kCzech, Keys::MainRow, "e"},     // the second = cancels
      {"=+e", kCzech, Keys::MainRow, "ě"},     // the other dead key replaces
      {"+\re", kCzech, Keys::MainRow, "\re"},  // Enter cancels the dead key
      {"+C+D+N+R+S+T+U+Z", kCzech, Keys::MainRow, "ČĎŇŘŠŤŮŽ"},
      {"=A=E=I=O=U=Y=a", kCzech, Keys::MainRow, "ÁÉÍÓÚÝá"},
      {"+y", kBoth, Keys::MainRow, "ž"},  // swap first, then caron
      {"yzYZ", kSwap, Keys::MainRow, "zyZY"},
      {"+=2e", kOff, Keys::MainRow, "+=2e"},
      {"+=2", kSwap, Keys::MainRow, "+=2"},
  };
  // "=c" gives a plain c because c has no acute form here. "+y" with both switches becomes z first
  // and then takes the caron.
  for (const Case& c : cases) EXPECT_EQ(Type(c.keys, c.switches, c.where), c.typed) << c.keys;
}

TEST(CzechKeyboardTest, DocumentsAndDialogFieldsKeepTheirOwnDeadKeys) {
  DeadKeyState documents, fields;
  // A dead key is swallowed, so nothing is returned, and it waits in the documents' state only.
  EXPECT_FALSE(TranslateTypedChar('+', MainRowScanCode('+'), kCzech, documents));
  EXPECT_EQ(TranslateTypedChar('e', kNoScanCode, kCzech, fields), 'e');
  EXPECT_EQ(TranslateTypedChar('e', kNoScanCode, kCzech, documents), '\xEC');  // ě
}

TEST(CzechKeyboardTest, TogglesShowTheirStateAndCheckMarks) {
  KeyboardSwitches switches;
  struct Step {
    // Each toggle flips the switch it is given and returns the notice that describes the new
    // state.
    StatusNotice (*toggle)(bool&);
    bool& setting;
    const char* text;
  } steps[] = {
      {ToggleZYSwap, switches.zy_swap, "Znaky Z-Y jsou nyní zaměněny..."},
      {ToggleCzechKeyboard, switches.czech_keyboard, "Čeština aktivována..."},
      {ToggleZYSwap, switches.zy_swap, "Znaky Z-Y nejsou nyní zaměněny..."},
      {ToggleCzechKeyboard, switches.czech_keyboard, "Čeština deaktivována..."},
  };
  for (const Step& s : steps) {
    const StatusNotice notice = s.toggle(s.setting);
    EXPECT_EQ(notice.text, s.text);
    // Every notice is shown in dark red, whichever toggle produced it.
    EXPECT_EQ(notice.color, MakeRgb(128, 0, 0));
  }
  switches.czech_keyboard = true;
  const auto marks = KeyboardCheckMarks(switches);
  // The Z-Y swap command comes first and the Czech keyboard command second, each with its switch's
  // current state.
  EXPECT_EQ(marks[0], std::make_pair(CommandId{537}, false));
  EXPECT_EQ(marks[1], std::make_pair(CommandId{538}, true));
}

}  // namespace
}  // namespace vix
