#pragma once
#include <string>
#include <string_view>

#include "dialogs/image_dialog.h"

namespace vix {

class DocumentWindow;
class Platform;

// A plain picture, or a picture with a clickable map: the map's picture
// always has a border (0 unless given) and refers to the map.
enum class PictureKind { kPicture, kClickableMap };

// The MAP written after a clickable map's picture, and how far back from its
// end the caret stands: between the quotes of href.
constexpr std::string_view kMapTemplate =
    "\r\n\r\n<MAP name=\"map1\">\r\n <AREA href=\"\" alt=\"\" "
    "coords=\"0,0,1,1\">\r\n</MAP>\r\n\r\n";
constexpr std::uint8_t kMapBackOff = 38;

// The IMG tag of `params` (cp1250): the picture, then each value that is
// given: width and height above 0, border, spaces from 0, the alignment,
// the alternative text.
std::string ImageTag(const ImageParams& params, PictureKind kind);

// Writes the picture (and for a map the MAP after it) at the caret, all of
// it or, when it would not fit, nothing.
bool WritePicture(DocumentWindow* doc, const ImageParams& params, PictureKind kind);

// The picture commands: a selection of at most 80 characters becomes the
// picture name and is removed (a Cancel leaves it removed; Undo brings it
// back); a longer one is no name and stays. Then the picture dialog and
// the picture. True when the picture was written.
bool InsertPicture(DocumentWindow* doc, Platform& platform, const ImagePicture& picture,
                   PictureKind kind);

}  // namespace vix
