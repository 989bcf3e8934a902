/*
 * Turns a chosen picture file into a URL relative to the document. ChooseImageUrl first makes sure
 * the document has a name, then opens the image chooser from the last picture's directory while a
 * CurrentDirectoryKeeper is alive. It remembers the chosen path, refuses "htm" names, and passes
 * both paths to RelativeImageUrl.
 */
#include "dialogs/image_url.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "dialogs/current_directory_keeper.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr const char* kNoticeCaption = "Upozornění";
constexpr const char* kUnnamedQuestion =
    "Aktuální soubor zatím nemá jméno. Pojmenujte ho, prosím, z důvodů určení relativní cesty k "
    "obrazu.";

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  // Compares the tail against the end of the text byte by byte, case ignored; the unsigned char
  // casts keep tolower defined for cp1250 bytes.
  return std::equal(tail.begin(), tail.end(), text.end() - tail.size(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// True once the document has a name; asks for one (through Save As) while
// the user agrees.
bool DocumentNamed(Platform& platform, const ImageUrlBase& document) {
  // Asks again each time Save As leaves the document without a name.
  while (document.file_name().empty()) {
    if (platform.ShowMessage(MessageIcon::None, MessageButtons::OkCancel, kNoticeCaption,
                             kUnnamedQuestion) != MessageAnswer::Ok)
      return false;
    document.save_as();
  }
  return true;
}

}  // namespace

std::string RelativeImageUrl(std::string_view document_path, std::string_view picture_path) {
  // `same` counts the leading characters the two paths share.
  std::size_t same = 0;
  while (same < document_path.size() && same < picture_path.size() &&
         document_path[same] == picture_path[same])
    ++same;
  // Searches for the last '/' before the first difference. "/home/u/a.htm" and "/home/u/img/b.gif"
  // give same 8, slash 7, rest 8, and so "img/b.gif".
  const std::size_t slash = same == 0 ? std::string_view::npos : picture_path.rfind('/', same - 1);
  const std::size_t rest = slash == std::string_view::npos ? 0 : slash + 1;
  std::string url;
  // Each '/' left in the document path past the common part adds one level to climb.
  for (std::size_t i = rest; i < document_path.size(); ++i)
    if (document_path[i] == '/') url += "../";
  url += picture_path.substr(rest);
  return url;
}

bool RefusedAsPicture(std::string_view picture_path) { return EndsWithNoCase(picture_path, "htm"); }

std::string_view ImagePatternAfter(std::string_view last_image_path) {
  return EndsWithNoCase(last_image_path, ".jpg") ? "*.jpg" : "*.gif";
}

std::string ChooseImageUrl(Platform& platform, const ImageUrlBase& document,
                           std::string& last_image_path) {
  if (!DocumentNamed(platform, document)) return {};
  std::optional<std::string> chosen;
  {
    // The inner block ends the keeper's life right after the chooser, before any message is shown.
    CurrentDirectoryKeeper keeper;
    if (!last_image_path.empty()) EnterDirectoryOf(last_image_path);
    chosen = platform.ChooseFile(FileDialogKind::Image, ImagePatternAfter(last_image_path));
  }
  if (!chosen) return {};
  // The path is remembered before the "htm" check, so the next chooser starts there even after a
  // refusal.
  last_image_path = *chosen;
  if (RefusedAsPicture(*chosen)) {
    platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, "Chyba", "Chybný vstup");
    return {};
  }
  return RelativeImageUrl(document.file_name(), *chosen);
}

}  // namespace vix
