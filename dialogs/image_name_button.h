#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "dialogs/dialog_template.h"

namespace vix {

// A picture name holds at most this many characters.
constexpr std::size_t kImageNameLimit = 100;

// What an ImageNameButton draws: "-" while no picture is set, else the name,
// or for a name longer than 20 characters "..." and its last 20.
std::string ImageNameShown(const ControlValue& button);

// Chooses a picture for the button's dialog (ChooseImageUrl for its
// document) and gives its URL as record text, "" when the user gave up.
using ImageUrlChooser = std::function<std::string()>;

// A left click on an ImageNameButton: a chosen URL becomes its name, cut to
// kImageNameLimit. True when the name changed; the dialog is then told as of
// any change of a control (its `on_change`), as after a right click, which
// clears the name (ClearByRightClick).
bool PickImageName(ControlValue& button, const ImageUrlChooser& choose);

// Puts a record's picture name into its button, cut to kImageNameLimit; an
// empty name leaves the button without a picture.
void SetImageName(ControlValue& button, std::string name);

}  // namespace vix
