#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/platform_types.h"
#include "tools/image_header.h"

namespace vix {

class Platform;

// Where the keyboard focus is when OK is pressed: OK in the directory list
// enters the directory that the name field points to instead of closing.
enum class FileDialogFocus { NameField, FileList, DirectoryList };

// The quick filters of the image dialog: "*.gif", "*.jpg", "*.*".
enum class ImageFilter { Gif, Jpeg, All };

// The title of each of the program's file dialogs.
const char* FileDialogCaption(FileDialogKind kind);

// The program's open, save, image and directory dialogs without their
// widgets: what the lists, the name field and the information line show,
// and what each thing the user does changes. Both front ends drive it, so
// a typed name means the same on the desktop and in batch mode.
//
// The dialog works in the process's current directory and moves it as it
// lists another directory; callers that must keep theirs hold a
// CurrentDirectoryKeeper. Paths keep their case and are returned absolute
// and lexically normal; symbolic links are not resolved.
class FileDialogModel {
 public:
  // The entry of the directory list that leads up; the root has none.
  static constexpr std::string_view kParentEntry = "..";

  // `start` is what the caller hands the dialog: a pattern ("*.htm"), a
  // path with a pattern ("/web/*.gif") or a directory ("/web/"), taken
  // against the current directory. Its extension is the default one, unless
  // it holds a wildcard. A start that cannot be listed opens the current
  // directory with "*.*".
  FileDialogModel(FileDialogKind kind, std::string_view start, Platform& platform);

  FileDialogKind Kind() const { return kind_; }
  // The directory chooser has neither a file list nor a name field.
  bool HasFileList() const { return kind_ != FileDialogKind::Directory; }

  // The directory listed, which is the process's current directory.
  const std::string& Directory() const { return directory_; }
  // The files matching the file spec, and the directories, hidden ones
  // left out, each sorted without regard to case; kParentEntry first.
  const std::vector<std::string>& FileNames() const { return file_names_; }
  const std::vector<std::string>& DirectoryNames() const { return directory_names_; }
  // Counts the fillings of the lists, so that a view knows when to redraw them.
  int ListsRevision() const { return lists_revision_; }

  const std::string& NameText() const { return name_text_; }
  const std::string& FileSpec() const { return file_spec_; }
  const std::string& DefaultExtension() const { return default_extension_; }
  // The date and size of the file named, or the image dialog's picture
  // line; empty for a pattern.
  const std::string& InfoLine() const { return info_line_; }
  // Enabled exactly while the name field is not empty; always in the
  // directory chooser.
  bool OkEnabled() const;
  // The image dialog: the size of the picture last examined, width 0 after
  // a pattern.
  const LastImageSize& LastImage() const { return last_image_; }

  // The name field's text changed.
  void SetNameText(std::string_view text);
  // A file of the list selected: its name goes into the name field.
  void SelectFile(std::size_t index);
  // A double click on a file: selected, then OK.
  std::optional<std::string> ChooseFile(std::size_t index);
  // A directory of the list selected: the name field shows it with the
  // file spec ("sub/*.htm").
  void SelectDirectory(std::size_t index);
  // A double click on a directory, Backspace in a list, a directory typed
  // for the directory chooser (taken against the current one): the lists
  // are filled there. False, with nothing changed, when it cannot be listed.
  bool OpenDirectory(std::size_t index);
  bool OpenParentDirectory();
  bool EnterDirectory(std::string_view path);
  // One of the image dialog's filter buttons.
  void ShowImageFilter(ImageFilter filter);

  // OK: the path chosen, or nothing while the dialog stays open. A typed
  // directory is entered; a name ending in "/" or holding a pattern lists
  // there; any other name is taken against the current directory and gets
  // the default extension when it has none. The directory chooser returns
  // the current directory.
  std::optional<std::string> PressOk(FileDialogFocus focus = FileDialogFocus::NameField);

  // Shows the information line for `name` and returns it. The file is read
  // again only when it is another than the one the line shows, so a picture
  // with a decoding error shows its message once.
  const std::string& ShowInfoLine(std::string_view name);

 private:
  bool Fill(std::string_view path_name);
  void TakeEntries(std::vector<DirectoryEntry> entries);
  std::string Expand(std::string_view name) const;

  FileDialogKind kind_;
  Platform& platform_;
  std::string directory_;
  std::vector<std::string> file_names_;
  std::vector<std::string> directory_names_;
  int lists_revision_ = 0;
  std::string name_text_;
  std::string file_spec_;
  std::string default_extension_;
  std::string info_line_;
  std::optional<std::string> info_path_;  // what info_line_ was made for
  LastImageSize last_image_;
};

}  // namespace vix
