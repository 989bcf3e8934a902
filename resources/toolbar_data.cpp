#include "resources/toolbar_data.h"

#include <array>

namespace vix {
namespace {

// A button whose bitmap number is its command number.
constexpr ToolBarItem Button(std::uint16_t command, std::string_view label) {
  return {command, command, label};
}
constexpr ToolBarItem Gap(std::uint16_t pixels) { return {0, pixels, {}}; }

constexpr std::array kToolUp{
    ToolBarItem{502, 24332, "Otv"},
    ToolBarItem{503, 24333, "Ulož"},
    Button(622, "N"),
    Button(111, "Ktr"),
    Gap(5),
    Button(24326, "Hl"),
    Button(24328, "Hl+"),
    Gap(8),
    Button(24321, "Kop"),
    Button(24320, "Vyř"),
    Button(24322, "Vl"),
    Gap(2),
    Button(24325, "Zpět"),
    Button(103, "#rgb"),
    Gap(10),
    Button(505, "BR"),
    Button(506, "P"),
    Button(507, "CEN"),
    Gap(8),
    Button(508, "HR"),
    Button(510, "IMG"),
    Button(509, "A"),
    Button(522, "#A"),
    Gap(8),
    Button(525, "BQ"),
    Button(526, "PRE"),
    Gap(10),
    Button(109, "?"),
};

constexpr std::array kToolLeft{
    Button(601, "B"),
    Button(602, "I"),
    Button(649, "TT"),
    Button(541, "FONT"),
    Gap(3),
    Button(113, "Styl"),
    Button(114, "Usr"),
    Gap(9),
    Button(603, "H1"),
    Button(604, "H2"),
    Button(605, "H3"),
    Button(606, "H4"),
    Button(607, "H5"),
    Button(608, "H6"),
    Gap(9),
    Button(523, "ADDR"),
    Button(504, "HTML"),
    Button(524, "<!>"),
    Gap(12),
    Button(105, "Tip"),
};

constexpr std::array kToolRight{
    Button(511, "DL"),
    Button(512, "UL"),
    Button(513, "OL"),
    Gap(5),
    Button(514, "DT"),
    Button(521, "DD"),
    Button(515, "LI"),
    Gap(10),
    Button(516, "TAB"),
    Button(517, "TR"),
    Button(518, "TH"),
    Button(519, "TD"),
    Button(563, "DBF"),
    Gap(10),
    Button(571, "FRS"),
    Button(572, "FR"),
    Gap(5),
    Button(696, "Form"),
};

// Pictures outside the toolbars.
constexpr std::array kOtherBitmaps{
    ToolBarItem{kBitmapPreviewOther, 0, "e"},
    ToolBarItem{kBitmapMark, 0, "Vix"},
    ToolBarItem{kBitmapSaved, 0, "="},
    ToolBarItem{kBitmapModified, 0, "*"},
};

struct ShiftPair {
  CommandId button, extended;
};

// Button command -> extended command; add a pair to give a button a variant.
constexpr std::array<ShiftPair, 19> kShiftCommands{{
    {517, 581}, {518, 582}, {519, 583}, {24333, 536}, {24332, 24331}, {24326, 24327}, {505, 529},
    {508, 562}, {516, 578}, {571, 575}, {572, 574},   {506, 666},     {114, 115},     {603, 803},
    {604, 804}, {605, 805}, {606, 806}, {607, 807},   {608, 808},
}};

}  // namespace

const ToolBarData& ToolUpData() {
  static const ToolBarData data{"TOOL_UP", kToolUp, 28, 20};
  return data;
}

const ToolBarData& ToolLeftData() {
  static const ToolBarData data{"TOOL_LEFT", kToolLeft, 38, 20};
  return data;
}

const ToolBarData& ToolRightData() {
  static const ToolBarData data{"TOOL_RIGHT", kToolRight, 38, 20};
  return data;
}

CommandId ShiftCommandMap(CommandId id) {
  for (const ShiftPair& pair : kShiftCommands)
    if (pair.button == id) return pair.extended;
  return id;
}

std::string_view BitmapLabel(std::uint16_t bitmap) {
  for (std::span<const ToolBarItem> items :
       {std::span<const ToolBarItem>(kToolUp), std::span<const ToolBarItem>(kToolLeft),
        std::span<const ToolBarItem>(kToolRight), std::span<const ToolBarItem>(kOtherBitmaps)})
    for (const ToolBarItem& item : items)
      if (item.bitmap == bitmap) return item.label;
  return {};
}

}  // namespace vix
