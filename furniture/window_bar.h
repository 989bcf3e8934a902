#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "furniture/geometry.h"

namespace vix {

// One open document as the window bar sees it.
struct WindowBarEntry {
  int slot = 0;
  std::string file_name;  // empty: untitled
  bool modified = false;
  bool operator==(const WindowBarEntry&) const = default;
};

// One drawn button: sunken with a bold caption for the active document,
// raised otherwise; the picture shows whether the document is modified.
struct WindowBarButton {
  int slot = 0;
  Rect rect;
  std::string caption;
  int caption_center_x = 0;  // the caption is centred here, its top at y 6
  Point picture;             // top left of the 13 x 13 picture
  std::uint16_t bitmap = 0;
  bool active = false;
  bool modified = false;
};

// Measures a caption in the small furniture font, bold or normal.
using CaptionWidth = std::function<int(std::string_view text, bool bold)>;

// The strip with one button per open document, in slot order.
class WindowBar {
 public:
  // `documents` in slot order; `active_slot` the focused document's slot.
  void Repaint(std::span<const WindowBarEntry> documents, int active_slot,
               const CaptionWidth& width);
  // True when a modified flag, a name, the set of documents or the active
  // document differs from what was last drawn.
  bool HasChanges(std::span<const WindowBarEntry> documents, int active_slot) const;
  // The slot whose button is at `p`, or nothing for a click beside the
  // buttons, on the frame or right of the last button.
  std::optional<int> Click(Point p) const;

  const std::vector<WindowBarButton>& Buttons() const { return buttons_; }

 private:
  std::vector<WindowBarButton> buttons_;
  std::vector<WindowBarEntry> drawn_;
  int active_slot_ = 255;
};

// The caption of a document's button: its file name without the directory,
// or "Nepojmenovaný"; four characters shorter when wider than 100 pixels.
std::string WindowBarCaption(std::string_view file_name, bool bold, const CaptionWidth& width);

constexpr int kWindowBarButtonPitch = 135;

}  // namespace vix
