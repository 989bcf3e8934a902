#include "tests/fuzz/fuzz_targets.h"

#include <cstdlib>

#include "app/configuration_format.h"
#include "frontends/batch/batch_script.h"

namespace vix::fuzz {

void FuzzConfiguration(std::string_view bytes) {
  const DecodedConfiguration first = DecodeConfiguration(bytes);
  if (first.status != ConfigurationReadStatus::kOk) return;
  const std::vector<char> encoded = EncodeConfiguration(first.data);
  const DecodedConfiguration second =
      DecodeConfiguration(std::string_view(encoded.data(), encoded.size()));
  if (second.status != ConfigurationReadStatus::kOk || !(second.data == first.data)) std::abort();
}

void FuzzScript(std::string_view script) {
  try {
    ParseScript(script);
  } catch (const ScriptError&) {
  }
}

}  // namespace vix::fuzz
