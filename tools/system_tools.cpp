/*
 * Holds the table of menu commands and the accessory name each one starts. Tools exposes that
 * table. RunTool hands a name to Platform::Launch and shows an error message only when the launch
 * fails.
 */
#include "tools/system_tools.h"

#include <array>

#include "platform/command_ids.h"
#include "platform/platform.h"

namespace vix {
namespace {

// "pifedit" has no row in kStandIns, so ResolveLaunch would start it under its own name.
constexpr auto kTools = std::to_array<ToolRow>({
    {cmd::kDefragmenter, "Defrag"},
    {cmd::kScanDisk, "Scandskw"},
    {cmd::kSystemMonitor, "Sysmon"},
    {cmd::kTaskManager, "taskman"},
    {cmd::kWin95Tour, "tour"},
    {cmd::kCalculator, "calc"},
    {cmd::kCharacterMap, "charmap"},
    {cmd::kNotepad, "notepad"},
    {cmd::kControlPanel, "control"},
    {cmd::kProgramManager, "progman"},
    {cmd::kFileManager, "winfile"},
    {cmd::kExplorer, "explorer"},
    {cmd::kWrite, "write"},
    {cmd::kCdPlayer, "cdplayer"},
    {cmd::kDriveSpace, "drvspace"},
    {cmd::kPaintbrush, "pbrush"},
    {cmd::kCalendar, "calendar"},
    {cmd::kCardfile, "cardfile"},
    {cmd::kClipboardViewer, "clipbrd"},
    {cmd::kPifEditor, "pifedit"},
    {cmd::kKeyboardViewer, "kbdview"},
});

}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the program's whole run.
std::span<const ToolRow> Tools() { return kTools; }

void RunTool(Platform& platform, std::string_view program, std::string_view working_directory) {
  if (platform.Launch(program, working_directory)) return;
  platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, "Vix",
                       "Je mi líto, ale program se nepodařilo spustit.");
}

}  // namespace vix
