/*
 * Builds the FFDIAL template and moves a FileSearchParams record into and out of its values. The
 * start directory crosses PathFieldText both ways: to_field writes the path into the field and
 * to_path reads it back. This happens in the ToValues/FromValues pair and in the "..." handler,
 * and the template's on_click owns a copy of PathFieldText. EditFileSearch fills the values from
 * the record, runs the dialog and writes the record back only on OK.
 */
#include "dialogs/file_search_dialog.h"

#include <filesystem>
#include <system_error>

#include "dialogs/current_directory_keeper.h"
#include "platform/current_directory.h"
#include "platform/platform.h"

namespace vix {
namespace {

constexpr ControlId kStartDirectory = 101, kChooseDirectory = 102, kFileSpec = 103, kText = 104;
constexpr ControlId kPanel = 999;

// The "..." button: the directory chooser opens in the directory the field
// names, and the program's current directory is the same afterwards.
void ChooseStartDirectory(DialogValues& values, Platform& platform, const PathFieldText& paths) {
  std::error_code ec;
  const std::filesystem::path typed = paths.to_path(values.Text(kStartDirectory));
  // A relative field resolves against the program's current directory and is then normalised, so
  // "docs/../web" typed while in "/home/u" becomes "/home/u/web".
  std::string start = std::filesystem::absolute(typed, ec).lexically_normal().string();
  {
    // The keeper puts the current directory back when this block ends. That undoes both
    // SetCurrentDirectory and any move the chooser makes.
    const CurrentDirectoryKeeper keeper;
    SetCurrentDirectory(start);
    // The '/' is added only to the text handed to the chooser, after the directory change.
    if (!start.ends_with('/')) start += '/';
    // A cancelled chooser leaves the field as it was.
    if (const auto chosen = platform.ChooseFile(FileDialogKind::Directory, start))
      values.SetText(kStartDirectory, paths.to_field(*chosen));
  }
  // Focus returns to the field whether or not a directory was chosen.
  values.RequestFocus(kStartDirectory);
}

}  // namespace

DialogTemplate FileSearchDialog(PathFieldText paths) {
  return DialogTemplate{
      .name = "FFDIAL",
      .caption = "Vyhledávání souboru",
      .width = 220,
      .height = 118,
      .controls =
          {
              Panel(kPanel, {6, 6, 208, 84}),
              Label("&Adresář pro začátek vyhledávání:", {12, 10, 180, 8}),
              // Paths are not cut to the record's field.
              TextField(kStartDirectory, {12, 20, 172, 12}, 0),
              PushButton(kChooseDirectory, "...", {188, 19, 20, 14}),
              Label("&Specifikace:", {12, 38, 90, 8}),
              TextField(kFileSpec, {12, 48, 70, 12}, int(kFileSearchSpecField)),
              Label("&Řetězec (nepovinné):", {12, 64, 120, 8}),
              TextField(kText, {12, 74, 196, 12}, int(kFileSearchTextField)),
              PushButton(kIdOk, "OK", {50, 98, 50, 14}),
              PushButton(kIdCancel, "Zrušit", {120, 98, 50, 14}),
          },
      .on_click =
          [paths = std::move(paths)](DialogValues& values, ControlId id, Platform& platform) {
            // Only the "..." button has an action here; OK and Cancel never reach on_click.
            if (id == kChooseDirectory) ChooseStartDirectory(values, platform, paths);
          },
  };
}

DialogValues FileSearchToValues(const FileSearchParams& params, const PathFieldText& paths) {
  DialogValues values;
  values.SetText(kStartDirectory, paths.to_field(params.start_directory));
  values.SetText(kFileSpec, params.file_spec);
  values.SetText(kText, params.text);
  return values;
}

FileSearchParams FileSearchFromValues(const DialogValues& values, const PathFieldText& paths) {
  return {.start_directory = paths.to_path(values.Text(kStartDirectory)),
          .file_spec = values.Text(kFileSpec),
          .text = values.Text(kText)};
}

bool EditFileSearch(Platform& platform, FileSearchParams& params, const PathFieldText& paths) {
  DialogValues values = FileSearchToValues(params, paths);
  // On cancel, params stays exactly as it was.
  if (!platform.RunDialog(FileSearchDialog(paths), values)) return false;
  params = FileSearchFromValues(values, paths);
  return true;
}

}  // namespace vix
