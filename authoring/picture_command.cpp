/*
 * Builds an IMG tag from the image dialog's values and writes it, followed by a map template when
 * the picture is a clickable map. InsertPicture takes the picture's name from a short selection,
 * runs the dialog, then hands the result to WritePicture. WritePicture checks that the tag and the
 * template fit together before inserting either.
 */
#include "authoring/picture_command.h"

#include <array>

#include "authoring/insertion.h"
#include "editor/document_window.h"
#include "editor/text_encoding.h"

namespace vix {
namespace {

struct NumberAttribute {
  const char* prefix;
  std::int32_t ImageParams::*field;
  // A width of 0 is left out of the tag, while a border of 0 is written.
  std::int32_t least;  // written from this value up
};

// The numbers in the order they are written.
constexpr std::array<NumberAttribute, 5> kNumbers = {{
    {" width=", &ImageParams::width, 1},
    {" height=", &ImageParams::height, 1},
    {" border=", &ImageParams::border, 0},
    {" vspace=", &ImageParams::vspace, 0},
    {" hspace=", &ImageParams::hspace, 0},
}};

// The selected text as the picture's name, when it can be one.
std::string SelectedName(const DocumentWindow& doc) {
  // A selection longer than the dialog's field gives no name, and the selection is then kept.
  if (std::size_t(doc.SelEnd() - doc.SelStart()) > kImagePictureField) return {};
  return EncodeText(doc.GetSubText(doc.SelStart(), doc.SelEnd()), {TextEncoding::Cp1250});
}

}  // namespace

std::string ImageTag(const ImageParams& params, PictureKind kind) {
  const bool map = kind == PictureKind::kClickableMap;
  std::string tag = "<IMG SRC=\"" + params.picture + "\"";
  for (const NumberAttribute& number : kNumbers) {
    const std::int32_t value = params.*number.field;
    if (value >= number.least)
      tag += number.prefix + std::to_string(value);
    else if (map && number.field == &ImageParams::border)
      tag += " border=0";
  }
  if (params.align != ImageAlign::kNone)
    tag += " align=" + std::string(ImageAlignWord(params.align));
  if (!params.alt.empty()) tag += " alt=\"" + params.alt + "\"";
  if (map) tag += " usemap=\"#map1\"";
  return tag + ">";
}

bool WritePicture(DocumentWindow* doc, const ImageParams& params, PictureKind kind) {
  if (!doc) return false;
  const std::string tag = ImageTag(params, kind);
  const bool map = kind == PictureKind::kClickableMap;
  // Room is checked for the tag and the template together, so a map is never written half.
  if (!RoomFor(*doc, tag.size() + (map ? kMapTemplate.size() : 0))) return false;
  InsertLiteral(doc, tag, 0);
  if (map) InsertLiteral(doc, kMapTemplate, kMapBackOff);
  return true;
}

bool InsertPicture(DocumentWindow* doc, Platform& platform, const ImagePicture& picture,
                   PictureKind kind) {
  if (!doc) return false;
  ImageParams params;
  if (doc->SelStart() != doc->SelEnd()) {
    params.picture = SelectedName(*doc);
    // The selection is deleted only when it became the name, since the tag then takes its place.
    if (!params.picture.empty()) doc->DeleteSelection();
  }
  if (!EditImage(platform, params, picture)) return false;
  return WritePicture(doc, params, kind);
}

}  // namespace vix
