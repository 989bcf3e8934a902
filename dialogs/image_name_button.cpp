/*
 * Keeps a picture name in a button's ControlValue: `text` holds the name and `defined` says
 * whether there is one. SetImageName sets both together, PickImageName feeds it a chosen URL, and
 * ImageNameShown renders it.
 */
#include "dialogs/image_name_button.h"

#include <algorithm>

namespace vix {
namespace {

constexpr std::size_t kShownTail = 20;

}  // namespace

std::string ImageNameShown(const ControlValue& button) {
  if (!button.defined || button.text.empty()) return "-";
  if (button.text.size() <= kShownTail) return button.text;
  // A 25-character name shows as "..." followed by its last 20 characters.
  return "..." + button.text.substr(button.text.size() - kShownTail);
}

bool PickImageName(ControlValue& button, const ImageUrlChooser& choose) {
  std::string url = choose();
  if (url.empty()) return false;
  SetImageName(button, std::move(url));
  return true;
}

void SetImageName(ControlValue& button, std::string name) {
  name.resize(std::min(name.size(), kImageNameLimit));
  button.text = std::move(name);
  // `defined` follows the cut text, so an empty name always means no picture.
  button.defined = !button.text.empty();
}

}  // namespace vix
