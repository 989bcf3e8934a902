#include "resources/dialog_bitmaps.h"

#include <algorithm>
#include <array>

namespace vix {
namespace {

// The dialog background: a quiet light-grey weave, close enough to the
// grey of panels and buttons that texts on it stay easy to read.
constexpr auto kPatternInks = std::to_array<BitmapInk>({
    {'a', MakeRgb(200, 200, 200)},
    {'b', MakeRgb(186, 186, 190)},
    {'c', MakeRgb(214, 214, 212)},
});
constexpr auto kPatternRows = std::to_array<std::string_view>({
    "caaaaaab",
    "acaaaaba",
    "aacaabaa",
    "aaaaaaaa",
    "aaaaaaaa",
    "aabaacaa",
    "abaaaaca",
    "baaaaaac",
});

// To add a picture, add its rows and inks and a row here.
constexpr auto kBitmaps = std::to_array<DialogBitmap>({
    {kDialogPatternBitmap, kPatternRows, kPatternInks},
});

}  // namespace

const DialogBitmap* FindDialogBitmap(int number) {
  auto it = std::ranges::find(kBitmaps, number, &DialogBitmap::number);
  return it == kBitmaps.end() ? nullptr : &*it;
}

}  // namespace vix
