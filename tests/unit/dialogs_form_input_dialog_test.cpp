/*
 * Tests the form input dialog. Its on_change enables OK only while name field 101 holds text.
 * FormInputToValues and FormInputFromValues convert to and from FormInputParams, and CheckRanges
 * limits width field 102 and max-length field 103.
 */
#include <gtest/gtest.h>

#include "dialogs/form_input_dialog.h"

namespace vix {
namespace {

// Sets a control's text and then runs on_change for it, in the same order as a user's edit.
void Change(DialogValues& values, ControlId id, const char* text) {
  values.SetText(id, text);
  FormInputDialog().on_change(values, id);
}

TEST(FormInputDialogTest, OkOnlyWhileTheNameHoldsACharacter) {
  DialogValues values = FormInputToValues({});
  EXPECT_FALSE(values.Enabled(kIdOk));
  // Editing any field other than the name leaves OK disabled.
  Change(values, 105, "help");
  EXPECT_FALSE(values.Enabled(kIdOk));
  Change(values, 101, "a");
  EXPECT_TRUE(values.Enabled(kIdOk));
  Change(values, 101, "");
  EXPECT_FALSE(values.Enabled(kIdOk));
}

TEST(FormInputDialogTest, FieldsRoundTripAndEmptyNumbersAreMinusOne) {
  DialogValues values = FormInputToValues({});
  // Empty numeric fields read back as -1.
  const FormInputParams cleared = FormInputFromValues(values);
  EXPECT_EQ(cleared.width, -1);
  EXPECT_EQ(cleared.max_length, -1);

  const FormInputParams params = {"jmeno", 30, 40, "Praha", "Zadejte jméno"};
  values = FormInputToValues(params);
  // The numeric fields open empty, whatever the record holds.
  EXPECT_EQ(values.Text(102), "");
  values.SetText(102, "30");
  values.SetText(103, "40");
  const FormInputParams back = FormInputFromValues(values);
  EXPECT_EQ(back.name, params.name);
  EXPECT_EQ(back.width, 30);
  EXPECT_EQ(back.max_length, 40);
  EXPECT_EQ(back.value, params.value);
  EXPECT_EQ(back.help, params.help);
}

TEST(FormInputDialogTest, NumberRanges) {
  struct Case {
    ControlId id;
    const char* text;
    bool refused;
  };
  // Width must be 1 to 200; max length may be empty or at most 1000.
  const Case cases[] = {
      {102, "200", false},  {102, "201", true},  {102, "0", true},
      {103, "1000", false}, {103, "1001", true}, {103, "", false},
  };
  for (const Case& c : cases) {
    // A name of "a" makes the name valid, so only the field under test can cause a refusal.
    DialogValues values = FormInputToValues({"a"});
    values.SetText(c.id, c.text);
    EXPECT_EQ(CheckRanges(FormInputDialog(), values).has_value(), c.refused)
        << c.id << " " << c.text;
  }
}

}  // namespace
}  // namespace vix
