/*
 * Checks that LowerCharacter agrees with the cp1250 lower-case table for every byte. Also checks
 * that LowerCharacters folds Latin, Greek and Cyrillic capitals while it leaves ß, digits, an
 * emoji and a U+DCxx value unchanged.
 */
#include <gtest/gtest.h>

#include "editor/character_lower_case.h"
#include "editor/cp1250_lower_case.h"
#include "editor/text_encoding.h"

namespace vix {
namespace {

TEST(CharacterLowerCase, AgreesWithTheCp1250TableOnEveryByte) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    EXPECT_EQ(LowerCharacter(Cp1250Character(byte)), Cp1250Character(LowerCp1250(byte))) << b;
  }
}

TEST(CharacterLowerCase, FoldsLettersBeyondCp1250) {
  EXPECT_EQ(LowerCharacters(U"ŽLUŤOUČKÝ KŮŇ ĀĦĲŊŸİ ΆΣΩ ЁЖЯ ß 1 \U0001F600 \xDCC8"),
            U"žluťoučký kůň āħĳŋÿi άσω ёжя ß 1 \U0001F600 \xDCC8");
}

}  // namespace
}  // namespace vix
