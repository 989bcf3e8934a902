#pragma once

#include "core/cdrom_drives.h"
#include "core/message_display.h"
#include "core/program_starter.h"

namespace autodisc {

// One run of the launcher: finds the first CD-ROM drive, starts the program named by the disc's
// autorun file or the CD player for an audio disc, or shows the one message that explains why
// not. Never waits for the started program.
void RunAutodisc(const CdromDrives& drives, ProgramStarter& starter, MessageDisplay& display);

}  // namespace autodisc
