#include "editor/document_window.h"

namespace vix {

// FIXME: placeholder until the keyboard editing code lands; wrapping is off.
void DocumentWindow::AutoWrap(std::uint16_t) {}

}  // namespace vix
