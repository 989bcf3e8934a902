#pragma once
#include "dialogs/dialog_template.h"

namespace vix {

class Platform;

// Where a paragraph or block is aligned: one of three radio buttons. The
// caller sets `left` before each run.
struct AlignParams {
  bool left = true;
  bool center = false;
  bool right = false;
};

const DialogTemplate& AlignDialog();

DialogValues AlignToValues(const AlignParams& params);
AlignParams AlignFromValues(const DialogValues& values);

// Runs the "Align" dialog on the record; true on OK, which writes the choice
// back. Cancel leaves the record as it was.
bool EditAlign(Platform& platform, AlignParams& params);

}  // namespace vix
