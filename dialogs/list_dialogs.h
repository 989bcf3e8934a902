#pragma once
#include <cstdint>

#include "dialogs/dialog_template.h"

namespace vix {

class Platform;

// The bullet of an unnumbered list; the caller chooses kDisc before each run.
enum class Bullet : std::uint8_t { kDisc, kCircle, kSquare };

struct BulletListParams {
  Bullet bullet = Bullet::kDisc;
};

// The numbering of a numbered list; the caller chooses kDigits before each
// run.
enum class Numbering : std::uint8_t {
  kDigits,
  kUpperLetters,
  kLowerLetters,
  kUpperRoman,
  kLowerRoman
};

struct NumberedListParams {
  Numbering numbering = Numbering::kDigits;
  // The first number, 1..999; -1 when the field was left empty.
  std::int32_t start = -1;
};

const DialogTemplate& BulletListDialog();
const DialogTemplate& NumberedListDialog();

DialogValues BulletListToValues(const BulletListParams& params);
BulletListParams BulletListFromValues(const DialogValues& values);
DialogValues NumberedListToValues(const NumberedListParams& params);
NumberedListParams NumberedListFromValues(const DialogValues& values);

// Run the "UList" and "OList" dialogs on the record; true on OK, which
// writes the choice back. Cancel leaves the record as it was.
bool EditBulletList(Platform& platform, BulletListParams& params);
bool EditNumberedList(Platform& platform, NumberedListParams& params);

}  // namespace vix
