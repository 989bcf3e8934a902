#include "authoring/document_skeletons.h"

#include "authoring/insertion.h"
#include "editor/document_window.h"

namespace vix {
namespace {

constexpr const char* kHead = "<!-- HTML PAGE -->\r\n<HTML>\r\n<HEAD>\r\n";
constexpr const char* kClosing =
    "</BODY></HTML>\r\n\r\n<!-- Created using Vix HTML Editor vs 6.1 -->";
// Counted from the end of the last piece: two characters into the basic
// page's last piece, and four before the start of the frameset page's.
constexpr std::uint8_t kClosingBackOff = 67;

struct ColorAttribute {
  StructureColor color;
  const char* name;
};

// The BODY attributes of the page colours, in the order they are written.
constexpr ColorAttribute kColorAttributes[] = {
    {StructureColor::kBackground, " bgcolor="}, {StructureColor::kText, " text="},
    {StructureColor::kLink, " link="},          {StructureColor::kVisitedLink, " vlink="},
    {StructureColor::kActiveLink, " alink="},
};

// The charset names a page declares; to add an encoding, add a row.
struct CharsetName {
  TextEncoding encoding;
  const char* name;
};
constexpr CharsetName kCharsetNames[] = {
    {TextEncoding::Cp1250, "windows-1250"},
    {TextEncoding::Utf8, "utf-8"},
};

}  // namespace

std::string CharsetMeta(TextEncoding encoding) {
  std::string name;
  for (const CharsetName& row : kCharsetNames)
    if (row.encoding == encoding) name = row.name;
  return "<META http-equiv=\"Content-Type\" content=\"text/html; charset=" + name + "\">\r\n";
}

std::vector<SkeletonPiece> BasicStructurePieces(const StructureParams& params,
                                                TextEncoding encoding) {
  std::vector<SkeletonPiece> pieces = {{kHead + CharsetMeta(encoding) + "<TITLE>" + params.title +
                                        "</TITLE>\r\n</HEAD>\r\n\r\n<BODY"}};
  for (const ColorAttribute& attribute : kColorAttributes)
    if (!params.ColorText(attribute.color).empty())
      pieces.push_back({attribute.name + params.ColorText(attribute.color)});
  if (!params.background_picture.empty())
    pieces.push_back({" background=\"" + params.background_picture + "\""});
  pieces.push_back({">\r\n"});
  if (params.base_font_size != kStandardBaseFontSize)
    pieces.push_back({"<BASEFONT size=\"" + std::to_string(params.base_font_size) + "\">\r\n"});
  pieces.push_back({std::string("\r\n\r\n\r\n") + kClosing, kClosingBackOff});
  return pieces;
}

std::vector<SkeletonPiece> FramesetStructurePieces(TextEncoding encoding) {
  return {
      {kHead + CharsetMeta(encoding) + "<TITLE></TITLE>\r\n</HEAD>\r\n\r\n\r\n\r\n"},
      {kClosing, kClosingBackOff},
  };
}

void InsertSkeleton(DocumentWindow& doc, const std::vector<SkeletonPiece>& pieces) {
  for (const SkeletonPiece& piece : pieces)
    if (!InsertLiteral(&doc, piece.text, piece.back_off)) return;
}

}  // namespace vix
