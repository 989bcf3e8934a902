/*
 * Helpers for tests that need real files: a temporary directory that lives as long as its object,
 * writers for files and executable scripts, and a poll for files written by a detached program.
 */
#include "tests/temp_dir.h"

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace autodisc::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "autodisc-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place and creates the directory, so pattern then holds its
  // path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Errors are ignored so the destructor never throws.
  fs::remove_all(path_, ignored);
}

void WriteFile(const fs::path& file, std::string_view content) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

void WriteScript(const fs::path& file, std::string_view body) {
  WriteFile(file, "#!/bin/sh\n" + std::string(body));
  // Adds read, write and execute for the owner to the existing permissions, so the script can run
  // through its #! line.
  fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
}

std::optional<std::string> AwaitFile(const fs::path& file) {
  using namespace std::chrono_literals;
  // Polls every 20 ms for up to 10 s of sleeping. The first successful open wins, so writers must
  // put the file in place whole, as by rename.
  for (auto waited = 0ms; waited < 10s; waited += 20ms) {
    if (std::ifstream in{file}) {
      std::ostringstream content;
      content << in.rdbuf();
      return content.str();
    }
    std::this_thread::sleep_for(20ms);
  }
  return std::nullopt;
}

}  // namespace autodisc::test
