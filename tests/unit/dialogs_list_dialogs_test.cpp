/*
 * Tests how the bullet and numbered list dialogs turn their records into dialog values and back,
 * and the range check on the start number. Each test builds DialogValues from a record, may edit
 * one control, and then reads the record back or runs CheckRanges against the dialog's template.
 */
#include <gtest/gtest.h>

#include "dialogs/list_dialogs.h"

namespace vix {
namespace {

TEST(ListDialogsTest, BulletChoiceRoundTrips) {
  for (Bullet bullet : {Bullet::kDisc, Bullet::kCircle, Bullet::kSquare}) {
    const DialogValues values = BulletListToValues({bullet});
    EXPECT_EQ(BulletListFromValues(values).bullet, bullet);
  }
}

TEST(ListDialogsTest, NumberingRoundTripsAndTheStartOpensEmpty) {
  const NumberedListParams params = {Numbering::kUpperRoman, 7};
  DialogValues values = NumberedListToValues(params);
  // The start field opens empty even though the record carried 7, and an empty field reads back as
  // -1.
  EXPECT_EQ(values.Text(106), "");
  EXPECT_TRUE(values.Checked(104));
  EXPECT_EQ(NumberedListFromValues(values).start, -1);
  values.SetText(106, "12");
  EXPECT_EQ(NumberedListFromValues(values).numbering, Numbering::kUpperRoman);
  EXPECT_EQ(NumberedListFromValues(values).start, 12);
}

TEST(ListDialogsTest, StartNumberRange) {
  struct Case {
    const char* text;
    bool refused;
  };
  // An empty start is accepted, and so is any positive number; zero and negative numbers are
  // refused.
  const Case cases[] = {{"", false}, {"1", false}, {"999", false}, {"0", true}, {"-1", true}};
  for (const Case& c : cases) {
    DialogValues values = NumberedListToValues({});
    values.SetText(106, c.text);
    EXPECT_EQ(CheckRanges(NumberedListDialog(), values).has_value(), c.refused) << c.text;
  }
}

}  // namespace
}  // namespace vix
