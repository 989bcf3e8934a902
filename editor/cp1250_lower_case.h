#pragma once
#include <string>
#include <string_view>

namespace vix {

// Lower-casing of cp1250 text as the Windows code page 1250 defines it:
// A-Z and the accented capitals of Central European languages (Czech among
// them) map to their small letters; every other byte stays as it is.
unsigned char LowerCp1250(unsigned char c);
std::string LowerCp1250(std::string_view text);

}  // namespace vix
