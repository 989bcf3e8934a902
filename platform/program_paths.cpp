#include "platform/program_paths.h"

#include <filesystem>
#include <system_error>

namespace vix {
namespace {

constexpr const char* kHelpFileName = "vix_help.txt";

}  // namespace

std::string ProgramFilePath() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string ProgramDataDirectory() {
  const std::filesystem::path exe = ProgramFilePath();
  if (exe.empty()) return {};
  const auto dir = exe.parent_path();
  std::error_code ec;
  if (std::filesystem::exists(dir / kHelpFileName, ec)) return dir.string();
  const auto installed = dir.parent_path() / "share" / "vix";
  if (std::filesystem::exists(installed / kHelpFileName, ec)) return installed.string();
  return dir.string();
}

std::string HelpFilePath() {
  const std::string dir = ProgramDataDirectory();
  if (dir.empty()) return {};
  const auto path = std::filesystem::path(dir) / kHelpFileName;
  std::error_code ec;
  return std::filesystem::exists(path, ec) ? path.string() : std::string();
}

}  // namespace vix
