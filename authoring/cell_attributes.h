#pragma once
#include <string>

#include "dialogs/cell_params.h"

namespace vix {

// The attributes a row or cell record gives its TR, TH or TD tag, with a
// leading blank each: " ALIGN=right" or " ALIGN=center", " VALIGN=top",
// " VALIGN=bottom" or " VALIGN=baseline", then " NOWRAP"; HTML's defaults
// (left, vertical centre, wrapping) write nothing. Shared by the table
// generator and the DBF import.
std::string CellAttributeText(const CellParams& params);

// " BGCOLOR=" and the colour text, or nothing while no colour is set.
std::string CellBackgroundText(const CellParams& params);

}  // namespace vix
