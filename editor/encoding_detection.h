#pragma once
#include <optional>
#include <string_view>

#include "editor/text_encoding.h"

namespace vix {

// How far into a file a <meta> charset declaration is looked for.
inline constexpr std::size_t kCharsetScanLength = 1024;

// The encoding of a file's bytes: UTF-8 when they begin with a byte-order
// mark, when the first <meta> charset declaration names UTF-8, or when they
// are well-formed UTF-8 with at least one multi-byte sequence; otherwise
// cp1250.
DocumentEncoding DetectEncoding(std::string_view bytes);

// The charset label the first <meta> of the first kCharsetScanLength bytes
// declares, as written ("UTF-8", "windows-1250"), in either form:
// <meta charset="utf-8"> or <meta http-equiv="Content-Type"
// content="text/html; charset=utf-8">. Nothing when none does.
std::optional<std::string_view> DeclaredCharset(std::string_view bytes);

// Whether a charset label names UTF-8, in any letter case.
bool IsUtf8Label(std::string_view label);

}  // namespace vix
