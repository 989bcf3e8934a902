/*
 * Parses a script read whole and runs it with its transcript on standard output; any failure
 * becomes a message on standard error and an exit status.
 */
#include "frontends/batch/batch_runner.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>

#include "frontends/batch/batch_session.h"

namespace vix {

int BatchUsageError() {
  std::cerr << "usage: vix --batch SCRIPT [FILE]\n";
  return 2;
}

int RunBatch(const char* script_path, const char* file) {
  // Binary mode hands the script's bytes, CR LF included, to the parser unchanged.
  std::ifstream in(script_path, std::ios::binary);
  if (!in) {
    std::cerr << "error 0: cannot read " << script_path << "\n";
    return 2;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    const auto script = ParseScript(text);
    BatchSession session(std::cout, file ? file : "");
    session.Run(script);
  } catch (const ScriptError& e) {
    // Flushed so the transcript so far comes out before the error.
    std::cout.flush();
    std::cerr << e.Report() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "internal error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vix
