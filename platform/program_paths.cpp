/*
 * Locates the running binary through the /proc/self/exe link, then looks for a data file first
 * beside it and then in an installed data directory under its parent.
 */
#include "platform/program_paths.h"

#include <filesystem>
#include <system_error>

namespace vix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHelpFileName = "vix_help.txt";
constexpr std::string_view kDataDirectory = "share/vix";

}  // namespace

std::string ProgramFilePath() {
  std::error_code ec;
  const auto exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string ProgramDataFile(const std::string& program, std::string_view installed_directory,
                            std::string_view name) {
  if (program.empty()) return {};
  const fs::path dir = fs::path(program).parent_path();
  std::error_code ec;
  // For /opt/x/bin/vix the candidates are /opt/x/bin/vix_help.txt, then
  // /opt/x/share/vix/vix_help.txt; the first regular file wins, and a lookup error counts as
  // absent.
  for (const fs::path& candidate : {dir / name, dir.parent_path() / installed_directory / name}) {
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

std::string HelpFilePath() {
  return ProgramDataFile(ProgramFilePath(), kDataDirectory, kHelpFileName);
}

}  // namespace vix
