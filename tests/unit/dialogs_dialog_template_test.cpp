/*
 * Tests two template helpers. CheckRanges refuses the first enabled numeric field whose text is
 * not a plain integer within its range, giving its id and a message. RecordControls lists the
 * controls that hold record values, with the record's ids first in record order and the rest in
 * template order.
 */
#include <gtest/gtest.h>

#include "dialogs/dialog_template.h"

namespace vix {
namespace {

TEST(DialogTemplate, NumericFieldsAreCheckedOnOk) {
  DialogTemplate d;
  // Field 101 requires 1 to 9999; field 102 may be empty or hold -5 to 100.
  d.controls = {NumberField(101, {}, 5, 1, 9999), OptionalNumberField(102, {}, 4, -5, 100)};
  const std::string required = "Hodnota není v intervalu od 1 do 9999.";
  const std::string optional = "Hodnota není v intervalu od -5 do 100.";
  struct Case {
    const char* required_text;
    const char* optional_text;
    // The id expected back from CheckRanges, or nullopt when every field passes.
    std::optional<ControlId> refused;
  } cases[] = {
      {"1", "", std::nullopt},  // an empty optional field is valid
      {"9999", "-5", std::nullopt},
      {"", "", 101},  // a required one is not
      {"0", "", 101},
      {"10000", "", 101},
      {"-1", "", 101},  // a minus sign only where the range is negative
      {"1x", "", 101},
      {" 1", "", 101},
      {"5", "101", 102},
      {"5", "-6", 102},
      {"5", "-", 102},
  };
  for (const Case& c : cases) {
    DialogValues v;
    v.SetText(101, c.required_text);
    v.SetText(102, c.optional_text);
    const auto refusal = CheckRanges(d, v);
    ASSERT_EQ(refusal.has_value(), c.refused.has_value())
        << c.required_text << " / " << c.optional_text;
    if (!refusal) continue;
    EXPECT_EQ(refusal->id, *c.refused);
    EXPECT_EQ(refusal->message, *c.refused == 101 ? required : optional);
  }
  DialogValues v;
  v.SetText(102, "");
  // An empty numeric field reads as -1.
  EXPECT_EQ(v.Number(102), -1);
  // A disabled field is not checked.
  v.Enable(101, false);
  // Field 101 was never given text, so only disabling it lets the check pass.
  EXPECT_FALSE(CheckRanges(d, v));
}

TEST(DialogTemplate, RecordControlsFollowTheRecordThenTheTemplate) {
  DialogTemplate d;
  // The panel, label, bitmap and OK button hold no record value and are left out.
  d.controls = {Panel(997, {}),           Label("a", {}),
                TextField(100, {}, 10),   TextField(102, {}, 10),
                CheckBox(101, "b", {}),   ColorButton(105, {}),
                BitmapStatic(199, 4, {}), PushButton(kIdOk, "OK", {})};
  std::vector<ControlId> ids;
  for (const ControlTemplate* c : RecordControls(d)) ids.push_back(c->id);
  EXPECT_EQ(ids, (std::vector<ControlId>{100, 102, 101, 105}));
  // The record reorders 100, 101 and 102; 105 is not named in it and follows in template order.
  d.record = {100, 101, 102};
  ids.clear();
  for (const ControlTemplate* c : RecordControls(d)) ids.push_back(c->id);
  EXPECT_EQ(ids, (std::vector<ControlId>{100, 101, 102, 105}));
}

}  // namespace
}  // namespace vix
