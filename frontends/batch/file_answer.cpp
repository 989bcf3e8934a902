#include "frontends/batch/file_answer.h"

namespace vix {
namespace {

namespace fs = std::filesystem;

bool HasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

std::string ExtensionOf(std::string_view start) {
  std::string ext = fs::path(start).filename().extension().string();
  return HasWildcard(ext) ? std::string() : ext;
}

bool IsDirectory(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

}  // namespace

FileDialogTyping::FileDialogTyping(FileDialogKind kind, std::string_view start)
    : kind_(kind), default_extension_(ExtensionOf(start)) {
  fs::path given = fs::current_path() / fs::path(start);
  directory_ = (IsDirectory(given) ? given : given.parent_path()).lexically_normal();
}

std::optional<std::string> FileDialogTyping::TypeAndPressOk(std::string_view typed) {
  fs::path full = (directory_ / fs::path(typed)).lexically_normal();
  if (kind_ == FileDialogKind::Directory) {
    if (!IsDirectory(full)) return std::nullopt;
    return full.has_filename() ? full.string() : full.parent_path().string();
  }
  if (IsDirectory(full)) {
    directory_ = full;
    return std::nullopt;
  }
  if (HasWildcard(typed) || !full.has_filename()) {
    if (IsDirectory(full.parent_path())) directory_ = full.parent_path();
    return std::nullopt;
  }
  if (!full.has_extension()) full += default_extension_;
  return full.string();
}

}  // namespace vix
