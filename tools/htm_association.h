#pragma once
#include <string_view>

namespace vix {

class Platform;

// Makes `program` the one that opens .htm files: the extension's class, its
// icon and its open command, each written only after the one before it
// succeeded; the user is told whether all three were.
void AssociateHtm(Platform& platform, std::string_view program);

}  // namespace vix
