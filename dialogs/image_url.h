#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vix {

class Platform;

// The URL of a picture relative to a document, both given as absolute
// paths, compared as they are (case kept). The common part ends at the last
// '/' before the first difference, so a directory name is never split; each
// '/' of the document path after it is one "../". Paths whose only common
// directory is the root climb to it: "/home/u/a.htm" and "/srv/b.gif" give
// "../../srv/b.gif". A picture in the document's own directory (or the
// document itself) gives its bare name.
std::string RelativeImageUrl(std::string_view document_path, std::string_view picture_path);

// A chosen "picture" whose name ends in "htm" (case ignored) is refused.
bool RefusedAsPicture(std::string_view picture_path);

// The image dialog's start pattern after `last_image_path`: "*.jpg" when its
// extension (from its last dot) is ".jpg" whatever the case, else "*.gif".
std::string_view ImagePatternAfter(std::string_view last_image_path);

// The document a picture URL is measured from.
struct ImageUrlBase {
  // Its absolute file name; empty while it has none.
  std::function<std::string()> file_name;
  // Its Save As, which may or may not give it a name.
  std::function<void()> save_as;
};

// Lets the user choose a picture and gives its URL relative to `document`
// (UTF-8), or "" when the user gave up. An unnamed document is asked to be
// saved first ("Upozornění", OK and Cancel, no icon) until it has a name or
// the user cancels. The image dialog starts in the directory of
// `last_image_path` with ImagePatternAfter; the current directory is the
// same afterwards. A chosen path becomes `last_image_path` (also when it is
// then refused as an "htm" file, with "Chybný vstup").
std::string ChooseImageUrl(Platform& platform, const ImageUrlBase& document,
                           std::string& last_image_path);

}  // namespace vix
