#pragma once

namespace vix {

// How a document's lines end in its file; in memory a break is always CR LF.
enum class LineEndStyle { Dos, Unix };

}  // namespace vix
