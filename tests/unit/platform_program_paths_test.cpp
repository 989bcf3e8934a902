#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/program_paths.h"
#include "unit/temp_dir.h"

namespace vix {
namespace {

// A build tree keeps the data files beside the binary; an installed program
// finds them in PREFIX/share/vix; the build tree's copy wins where both are.
TEST(ProgramPathsTest, DataFilesLieBesideTheBinaryOrInTheInstalledShareDirectory) {
  struct Case {
    std::vector<std::string> files;  // made below the temporary directory
    std::string program;
    std::string expected;  // empty: not found
  };
  const std::vector<Case> cases = {
      {{"build/vix", "build/vix_help.txt"}, "build/vix", "build/vix_help.txt"},
      {{"usr/bin/vix", "usr/share/vix/vix_help.txt"}, "usr/bin/vix", "usr/share/vix/vix_help.txt"},
      {{"usr/bin/vix", "usr/bin/vix_help.txt", "usr/share/vix/vix_help.txt"},
       "usr/bin/vix",
       "usr/bin/vix_help.txt"},
      // A copy of the binary elsewhere has nothing beside it.
      {{"opt/vix", "usr/share/vix/vix_help.txt"}, "opt/vix", ""},
      // A directory of that name is no data file.
      {{"usr/bin/vix", "usr/share/vix/vix_help.txt/x"}, "usr/bin/vix", ""},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    for (const std::string& file : c.files) {
      std::filesystem::create_directories(std::filesystem::path(dir.Path(file)).parent_path());
      dir.Write(file, "x");
    }
    const std::string expected = c.expected.empty() ? "" : dir.Path(c.expected);
    EXPECT_EQ(ProgramDataFile(dir.Path(c.program), "share/vix", "vix_help.txt"), expected)
        << c.program << " with " << c.files.size() << " files";
  }
  EXPECT_EQ(ProgramDataFile("", "share/vix", "vix_help.txt"), "");
}

}  // namespace
}  // namespace vix
