#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/platform_types.h"

namespace vix {

// One colour of a dialog bitmap, named by the character that paints it.
struct BitmapInk {
  char key;
  Rgb color;
};

// A small picture of the program's own, drawn at 1× and scaled whole: one
// string per pixel row, one character per pixel, each an ink of `inks`.
struct DialogBitmap {
  int number;
  std::span<const std::string_view> rows;
  std::span<const BitmapInk> inks;
};

// The tile of the parameter dialogs' background pattern.
constexpr int kDialogPatternBitmap = 5;

// The bitmap resource of this number; null when there is none.
const DialogBitmap* FindDialogBitmap(int number);

}  // namespace vix
