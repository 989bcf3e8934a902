/*
 * Makes `program` open .htm files by making three Associate calls through `platform` and then
 * showing the user a success or error message.
 */
#include "tools/htm_association.h"

#include <string>

#include "platform/platform.h"

namespace vix {
namespace {

constexpr const char* kClass = "VixMarkUp";

bool WriteAll(Platform& platform, std::string_view program) {
  const std::string exe(program);
  // The && chain stops at the first write that fails, so a failure can leave the class written
  // without its icon or open command.
  return platform.Associate(".htm", kClass) &&
         platform.Associate(std::string(kClass) + "\\DefaultIcon", exe + ",0") &&
         platform.Associate(std::string(kClass) + "\\shell\\open\\command", exe + " %1");
}

}  // namespace

void AssociateHtm(Platform& platform, std::string_view program) {
  if (WriteAll(platform, program))
    platform.ShowMessage(MessageIcon::Information, MessageButtons::Ok, "Vix",
                         "Ok, koncovka byla přiřazena ke spuštění programu Vix");
  else
    platform.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, "Vix",
                         "Chyba při práci s registrem systému");
}

}  // namespace vix
