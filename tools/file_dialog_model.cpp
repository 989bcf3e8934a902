/*
 * Keeps a file dialog's state and changes it for each user action. Fill is the common step: it
 * lists a directory, makes it the process's current one, sets the file spec, rebuilds both lists
 * through TakeEntries and resets the name field. SetNameText then refreshes the information line.
 * Selection, opening, the filter buttons and PressOk all end in Fill or SetNameText, and Expand
 * resolves every name against directory_.
 */
#include "tools/file_dialog_model.h"

#include <algorithm>
#include <filesystem>

#include "platform/current_directory.h"
#include "platform/platform.h"
#include "tools/dos_wildcard.h"
#include "tools/file_info_line.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

struct KindRow {
  FileDialogKind kind;
  const char* caption;
};
constexpr KindRow kKinds[] = {
    {FileDialogKind::Open, "Otevření souboru"},
    {FileDialogKind::Save, "Uložení souboru"},
    {FileDialogKind::Image, "Otevření souboru"},
    {FileDialogKind::Directory, "Vyberte adresář"},
};

// The pattern of each filter button of the image dialog.
struct FilterRow {
  ImageFilter filter;
  const char* pattern;
};
constexpr FilterRow kFilters[] = {
    {ImageFilter::Gif, "*.gif"},
    {ImageFilter::Jpeg, "*.jpg"},
    {ImageFilter::All, "*.*"},
};

constexpr const char* kAllFiles = "*.*";

struct PathParts {
  std::string directory;  // empty: the current directory
  std::string name;
};

PathParts SplitPathName(std::string_view path_name) {
  const std::size_t cut = path_name.rfind('/');
  if (cut == std::string_view::npos) return {{}, std::string(path_name)};
  return {std::string(path_name.substr(0, cut == 0 ? 1 : cut)),
          std::string(path_name.substr(cut + 1))};
}

// The extension of a start pattern's name part, dot included; none when
// it holds a wildcard.
std::string DefaultExtensionOf(std::string_view start) {
  const std::string name = SplitPathName(start).name;
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return {};
  const std::string extension = name.substr(dot);
  // Only the last full stop counts: "/web/index.htm" gives ".htm", while "*.*" gives nothing
  // because ".*" holds a wildcard.
  return HasWildcard(extension) ? std::string() : extension;
}

bool IsHidden(const std::string& name) { return !name.empty() && name.front() == '.'; }

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool EndsInSlash(std::string_view s) { return !s.empty() && s.back() == '/'; }

}  // namespace

const char* FileDialogCaption(FileDialogKind kind) {
  for (const KindRow& row : kKinds)
    if (row.kind == kind) return row.caption;
  return "";
}

FileDialogModel::FileDialogModel(FileDialogKind kind, std::string_view start, Platform& platform)
    : kind_(kind),
      platform_(platform),
      directory_(CurrentDirectory()),
      default_extension_(DefaultExtensionOf(start)) {
  // A start such as "/web" that names a directory becomes "/web/", so Fill lists it and takes
  // "*.*" as the spec.
  std::string path_name(start);
  // A directory named without a trailing "/" (or none) is listed as a whole.
  if (!HasWildcard(start) && !EndsInSlash(start) &&
      platform_.Files().Stat(Expand(start)).kind == FileKind::Directory)
    path_name = Expand(start) + '/';
  // Failing that, the current directory is listed with "*.*"; if even that fails, the lists stay
  // empty and only the name field is set.
  if (!Fill(path_name) && !Fill(kAllFiles)) SetNameText(kAllFiles);
}

bool FileDialogModel::OkEnabled() const {
  return kind_ == FileDialogKind::Directory || !name_text_.empty();
}

std::string FileDialogModel::Expand(std::string_view name) const {
  const fs::path given(name);
  const fs::path full = given.is_absolute() ? given : fs::path(directory_) / given;
  return full.lexically_normal().string();
}

// Lists the directory part of `path_name` (the current directory when it
// has none) and makes it current; its name part, "*.*" when empty, becomes
// the file spec. False, with nothing changed, when it cannot be listed.
bool FileDialogModel::Fill(std::string_view path_name) {
  PathParts parts = SplitPathName(path_name);
  // A path without a directory expands to directory_ plus "/", which lexically_normal keeps, so
  // the trailing slash is stripped before listing.
  const std::string directory = WithoutTrailingSlash(Expand(parts.directory));
  auto entries = platform_.Files().ListDirectory(directory);
  // Both the listing and the directory change must succeed before any member is touched.
  if (!entries || !SetCurrentDirectory(directory)) return false;
  directory_ = directory;
  file_spec_ = parts.name.empty() || !HasFileList() ? kAllFiles : parts.name;
  TakeEntries(std::move(*entries));
  SetNameText(file_spec_);
  return true;
}

void FileDialogModel::TakeEntries(std::vector<DirectoryEntry> entries) {
  std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    return ListsBefore(a.name, b.name);
  });
  file_names_.clear();
  directory_names_.clear();
  // Names starting with '.' are dropped below, ".." among them, so the parent entry is put first
  // here, except at the root.
  if (directory_ != "/") directory_names_.emplace_back(kParentEntry);
  for (DirectoryEntry& entry : entries) {
    if (IsHidden(entry.name)) continue;
    if (entry.kind == FileKind::Directory)
      directory_names_.push_back(std::move(entry.name));
    else if (HasFileList() && entry.kind == FileKind::Regular &&
             MatchesDosPattern(entry.name, file_spec_))
      file_names_.push_back(std::move(entry.name));
  }
  ++lists_revision_;
}

void FileDialogModel::SetNameText(std::string_view text) {
  name_text_ = std::string(text);
  if (HasFileList()) ShowInfoLine(name_text_);
}

const std::string& FileDialogModel::ShowInfoLine(std::string_view name) {
  if (HasWildcard(name)) {
    last_image_.width = 0;
    // Clearing info_path_ makes the next real name be read again, even one shown before the
    // pattern.
    info_path_.reset();
    info_line_.clear();
    return info_line_;
  }
  const std::string full = Expand(name);
  if (info_path_ == full) return info_line_;
  info_path_ = full;
  // The open and save dialogs show date and size; the image dialog reads the picture and also
  // remembers its size in last_image_.
  if (kind_ != FileDialogKind::Image) return info_line_ = FileInfoLine(platform_.Files(), full);
  const ImageInfo info = ReadImageInfo(platform_, full);
  last_image_.Remember(info);
  return info_line_ = FormatImageInfoLine(info);
}

void FileDialogModel::SelectFile(std::size_t index) {
  if (index < file_names_.size()) SetNameText(file_names_[index]);
}

std::optional<std::string> FileDialogModel::ChooseFile(std::size_t index) {
  if (index >= file_names_.size()) return std::nullopt;
  SelectFile(index);
  return PressOk(FileDialogFocus::FileList);
}

void FileDialogModel::SelectDirectory(std::size_t index) {
  if (index < directory_names_.size()) SetNameText(directory_names_[index] + '/' + file_spec_);
}

bool FileDialogModel::OpenDirectory(std::size_t index) {
  return index < directory_names_.size() && EnterDirectory(directory_names_[index]);
}

bool FileDialogModel::OpenParentDirectory() {
  // At the root there is no parent entry, so nothing happens and false is returned.
  return directory_ != "/" && EnterDirectory(kParentEntry);
}

bool FileDialogModel::EnterDirectory(std::string_view path) {
  return Fill(Expand(path) + '/' + file_spec_);
}

void FileDialogModel::ShowImageFilter(ImageFilter filter) {
  for (const FilterRow& row : kFilters)
    if (row.filter == filter) Fill(row.pattern);
}

std::optional<std::string> FileDialogModel::PressOk(FileDialogFocus focus) {
  if (kind_ == FileDialogKind::Directory) return directory_;
  if (!OkEnabled()) return std::nullopt;
  const std::string typed = name_text_;
  std::string full = Expand(typed);
  if (EndsInSlash(typed) || HasWildcard(typed) || focus == FileDialogFocus::DirectoryList) {
    // Failing, the dialog keeps its lists and the name as typed.
    if (EndsInSlash(full)) full += file_spec_;
    Fill(full);
    return std::nullopt;
  }
  // A name that lists as a directory is entered and the dialog stays open. A full path ending in
  // "/" that cannot be listed is not returned either.
  if (Fill(full + '/' + file_spec_) || EndsInSlash(full)) return std::nullopt;
  const std::string name = SplitPathName(full).name;
  // Only the name part is checked for a full stop, so "/a.b/report" with the default ".htm"
  // becomes "/a.b/report.htm".
  if (name.find('.') == std::string::npos) full += default_extension_;
  return full;
}

}  // namespace vix
