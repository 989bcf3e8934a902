/*
 * Runs the launcher's chain of decisions: find the first ready CD-ROM drive's root, then start the
 * autorun file's open command there, or fall back to the CD player when the disc has audio tracks.
 * Each step returns either a message or the value the next step needs, and RunAutodisc shows at
 * most one message at the end.
 */
#include "core/launcher.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

#include "core/autorun_file.h"
#include "core/disc_root.h"
#include "core/message.h"

namespace autodisc {

namespace {

namespace fs = std::filesystem;

// A message to stop with, or nothing when a program was started.
using Outcome = std::optional<Message>;

// Windows 3.0 up to 3.17 have no CD player to start.
constexpr std::uint16_t kFirstVersionWithoutCdPlayer = 0x0003;
// The version word is compared whole: 0x0003 is major 3, minor 0, and 0x1103 is major 3, minor
// 0x11, that is 17.
constexpr std::uint16_t kLastVersionWithoutCdPlayer = 0x1103;

std::variant<fs::path, Message> FindDiscRoot(const CdromDrives& drives) {
  if (!drives.DriverPresent()) return Message::NoDriver;
  const std::optional<std::string> drive = drives.FirstDrive();
  if (!drive) return Message::DriveNotFound;
  if (!drives.IsReady(*drive)) return Message::DriveNotReady;
  return drives.Root(*drive);
}

Outcome StartAutorunEntry(const AutorunEntry& autorun, const fs::path& root,
                          ProgramStarter& starter) {
  if (!autorun.command_line) return Message::OpenEntryMissing;
  // The program runs with the disc root as its working directory.
  if (starter.WinExec(*autorun.command_line, root)) return std::nullopt;
  return Message::StartFailed;
}

// The CD player keeps the launcher's own working directory, as only the autorun program is meant
// to run from the disc.
Outcome PlayAudioDisc(const fs::path& root, FileLookup autorun_lookup, ProgramStarter& starter) {
  if (!HasAudioTrack(root)) {
    // Without an audio track, a disc with no autorun file gets NoAutorunSupport, and one whose
    // autorun file could not be read gets DiscNotReady.
    return autorun_lookup == FileLookup::NotFound ? Message::NoAutorunSupport
                                                  : Message::DiscNotReady;
  }
  if (starter.WinExec("CDPLAYER", {})) return std::nullopt;
  const std::uint16_t version = starter.GetVersion();
  const bool no_cd_player =
      version >= kFirstVersionWithoutCdPlayer && version <= kLastVersionWithoutCdPlayer;
  return no_cd_player ? Message::AudioNotSupported : Message::CdPlayerFailed;
}

Outcome Launch(const CdromDrives& drives, ProgramStarter& starter) {
  const auto found = FindDiscRoot(drives);
  if (const Message* message = std::get_if<Message>(&found)) return *message;
  const fs::path& root = std::get<fs::path>(found);
  const AutorunEntry autorun = ReadAutorunEntry(root);
  // An autorun file without an open line stops here with OpenEntryMissing; the CD player is tried
  // only when the file was not found or could not be read.
  if (autorun.lookup == FileLookup::Found) return StartAutorunEntry(autorun, root, starter);
  return PlayAudioDisc(root, autorun.lookup, starter);
}

}  // namespace

void RunAutodisc(const CdromDrives& drives, ProgramStarter& starter, MessageDisplay& display) {
  if (const Outcome message = Launch(drives, starter)) {
    display.MessageBox(kMessageCaption, MessageText(*message));
  }
}

}  // namespace autodisc
