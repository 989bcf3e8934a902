#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/structure_params.h"
#include "editor/text_encoding.h"

namespace vix {

class DocumentWindow;

// One InsertLiteral of a page skeleton (cp1250 text).
struct SkeletonPiece {
  std::string text;
  std::uint8_t back_off = 0;
};

// The META line that declares `encoding` as the page's charset; it follows
// "<HEAD>" in both skeletons, so that the page says what its file holds.
std::string CharsetMeta(TextEncoding encoding);

// 504: the basic page for `params` in a document of `encoding`: head with
// title, BODY with the colours and the picture that are set, BASEFONT when
// the size is not 3, and the closing comment. The caret ends at the start of
// the second empty line under the BODY (or BASEFONT) line.
std::vector<SkeletonPiece> BasicStructurePieces(const StructureParams& params,
                                                TextEncoding encoding);

// 559 before its frameset: the head and the closing lines, the caret left
// after the first two of the four line breaks under "</HEAD>".
std::vector<SkeletonPiece> FramesetStructurePieces(TextEncoding encoding);

// Inserts the pieces in order, each at the caret the previous one left. The
// first piece that does not fit is refused with a beep and ends the
// skeleton; the pieces before it stay.
void InsertSkeleton(DocumentWindow& doc, const std::vector<SkeletonPiece>& pieces);

}  // namespace vix
