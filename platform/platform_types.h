#pragma once
#include <cstdint>
#include <string>

namespace vix {

enum class MessageIcon { None, Exclamation, Question, Information };
// YesNoDefaultNo shows Yes and No like YesNo, with No as the default
// button: for questions whose Yes would overwrite or discard the user's data.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Which of the program's file dialogs is asked for; decides the dialog's
// title, its OK rules and the transcript word in batch mode.
enum class FileDialogKind { Open, Save, Image, Directory };

// A colour as the program stores it: red, green, blue in the low three bytes
// (0x00bbggrr), the layout of the configuration file.
using Rgb = std::uint32_t;
constexpr Rgb MakeRgb(unsigned r, unsigned g, unsigned b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr unsigned RedOf(Rgb c) { return c & 0xFF; }
constexpr unsigned GreenOf(Rgb c) { return (c >> 8) & 0xFF; }
constexpr unsigned BlueOf(Rgb c) { return (c >> 16) & 0xFF; }

// Where a popup menu opens, in screen pixels.
struct PopupPlacement {
  enum class Anchor {
    Cursor,         // top left at the mouse pointer
    CursorCentred,  // centred horizontally on the pointer moved by (dx, dy)
    FrameTopLeft,   // left edge dx right of the main window's, top dy below its top
    FrameTopRight,  // right edge dx left of the main window's, top dy below its top
  };
  Anchor anchor = Anchor::Cursor;
  int dx = 0, dy = 0;
};

// Wall clock with hundredths of a second, as the DOS clock gives it.
struct ClockTime {
  int year = 1997, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

}  // namespace vix
