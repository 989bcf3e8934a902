#pragma once
#include <cstdint>
#include <string>

#include "platform/platform_types.h"

namespace vix {

constexpr Rgb kTableDefaultColor = MakeRgb(0, 0, 0);

// What the table from selected text writes into its TABLE tag and how it
// cuts the lines into cells; set anew for every table. A number below 0 was
// not given and writes no attribute; the colour is written only while
// `color_wanted` is on and its text (cp1250) is not empty.
struct TableFromTextParams {
  std::int32_t border = -1;
  std::int32_t spacing = -1;
  std::int32_t padding = -1;
  std::int32_t width_percent = -1;
  bool color_wanted = false;
  bool headers_first_row = true;
  bool headers_first_column = false;
  bool double_blank_separates = true;
  bool end_tags = false;
  Rgb color = kTableDefaultColor;
  std::string color_text = "#000000";
  bool operator==(const TableFromTextParams&) const = default;
};

// The size of a generated table and how it is built; one record for the
// whole run, so each table starts from the choices of the previous one.
struct TableSetup {
  std::int32_t rows = 30;
  std::int32_t columns = 5;
  bool first_row_headings = true;
  bool first_column_headings = false;
  bool more_parameters = false;
  bool enter_data = true;  // ask for every row and cell
  bool operator==(const TableSetup&) const = default;
};

}  // namespace vix
