#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/command_id.h"

namespace vix {

// One item of a "ToolBarData" resource: a button (bitmap != 0) with its
// command, or a gap (bitmap == 0) of `value` pixels. `label` is the button's
// picture: a short text the front end draws on the face.
struct ToolBarItem {
  std::uint16_t bitmap = 0;
  std::uint16_t value = 0;
  std::string_view label;

  bool IsGap() const { return bitmap == 0; }
};

// A whole "ToolBarData" resource, with the size of its button pictures.
struct ToolBarData {
  std::string_view name;
  std::span<const ToolBarItem> items;
  int bitmap_width = 0;
  int bitmap_height = 0;
};

const ToolBarData& ToolUpData();
const ToolBarData& ToolLeftData();
const ToolBarData& ToolRightData();

// The extended command of a toolbar button, posted on a Shift click or a
// right click; a command without one maps to itself.
CommandId ShiftCommandMap(CommandId id);

// Pictures that are not toolbar buttons: the preview button's second face,
// the program mark of the right toolbar and the window bar's pictures.
constexpr std::uint16_t kBitmapPreviewOther = 623;
constexpr std::uint16_t kBitmapMark = 3;
constexpr std::uint16_t kBitmapSaved = 1;
constexpr std::uint16_t kBitmapModified = 2;

// The label drawn for a bitmap number; empty when it has none.
std::string_view BitmapLabel(std::uint16_t bitmap);

}  // namespace vix
