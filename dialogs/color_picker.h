#pragma once
#include <string>

#include "dialogs/custom_colors.h"

namespace vix {

class Platform;

// The colour picker of the whole run: the colour last confirmed (where the
// next use starts), its colour text, and the sixteen custom colours, which
// live in the configuration and so survive a restart.
struct ColorPicker {
  explicit ColorPicker(CustomColors& custom) : custom_colors(custom) {}

  Rgb last_color = 0;
  std::string color_text;  // "#rrggbb" of last_color once one was confirmed
  CustomColors& custom_colors;
};

// Opens the colour dialog on the last colour, `offered` in the first custom
// slot. Confirmed: the last colour and the colour text become the chosen
// colour's, and true. Cancelled: false, and only the first custom slot has
// changed.
bool PickColor(Platform& platform, ColorPicker& picker, Rgb offered);

}  // namespace vix
