#pragma once

namespace vix {

// Starts the desktop program; returns its exit status.
int RunGui(int argc, char** argv);

}  // namespace vix
