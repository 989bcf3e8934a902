#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "dialogs/dialog_template.h"
#include "dialogs/image_name_button.h"

namespace vix {

class Platform;

// Where a picture stands against the text around it.
enum class ImageAlign : std::uint8_t {
  kNone,
  kLeft,
  kRight,
  kTop,
  kTextTop,
  kMiddle,
  kAbsMiddle,
  kBaseline,
  kBottom,
  kAbsBottom,
};

// The value of the align attribute; "" for kNone.
std::string_view ImageAlignWord(ImageAlign align);

// Values of the picture dialog. The numbers are -1 when not given; texts
// are cp1250. The caller starts each use with a fresh record and the
// selected text as the picture.
struct ImageParams {
  std::int32_t width = -1;
  std::int32_t height = -1;
  std::int32_t border = -1;
  std::int32_t vspace = -1;
  std::int32_t hspace = -1;
  ImageAlign align = ImageAlign::kNone;
  std::string alt;      // at most 40 characters
  std::string picture;  // URL relative to the document
};

// A picture name at most this long is taken from the selection.
constexpr std::size_t kImagePictureField = 80;

// What the picture dialog asks of its caller.
struct ImagePicture {
  // ChooseImageUrl for the document the picture goes into.
  ImageUrlChooser choose;
  // The size of the picture examined last (0 when unknown), offered for the
  // width and height fields.
  std::function<std::pair<int, int>()> last_size;
};

// The picture dialog "IMGDial": the picture (ImageNameButton 101), width
// and height (102, 103, 0-9999), border and spaces (104-106, 0-99), all
// optional; the alignment (radio buttons 107-116, "žádné" first) and the
// alternative text (117). Whenever the picture changes (a pick, a right
// click, a name set), the dialog asks "Vkládání obrázku" whether to take
// the picture's size: Yes empties width and height and, for a named
// picture whose size is known, fills them in.
DialogTemplate ImageDialog(Platform& platform, const ImagePicture& picture);

// The numeric fields open empty whatever the record holds.
DialogValues ImageToValues(const ImageParams& params);
ImageParams ImageFromValues(const DialogValues& values);

// Runs the dialog on a copy of `params`; OK writes it back and returns true.
bool EditImage(Platform& platform, ImageParams& params, const ImagePicture& picture);

}  // namespace vix
