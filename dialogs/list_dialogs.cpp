#include "dialogs/list_dialogs.h"

#include <span>
#include <vector>

#include "platform/platform.h"

namespace vix {
namespace {

// The radio buttons of both dialogs are numbered from 101 in the order of
// their enums.
constexpr ControlId kFirstChoice = 101;
constexpr ControlId kStart = 106;
constexpr int kChoiceGroup = 1;
constexpr long kMinStart = 1, kMaxStart = 999;
constexpr int kStartCapacity = 4;  // three digits

constexpr const char* kBulletLabels[] = {"Plné kolečko (standard)", "Prázdné kolečko",
                                         "Čtvereček (vyplněný)"};
constexpr const char* kNumberingLabels[] = {"1,2,3", "A,B,C", "a,b,c", "I,II,III", "i,ii,iii"};

constexpr int kChoiceTop = 22, kChoiceStep = 14;

ControlId ChoiceId(std::size_t index) { return static_cast<ControlId>(kFirstChoice + index); }

using Labels = std::span<const char* const>;

// A label over one radio button per entry of `labels`, the first at the top.
void AddChoices(std::vector<ControlTemplate>& controls, const char* heading, Labels labels) {
  controls.push_back(Label(heading, {10, 8, 120, 10}));
  for (std::size_t i = 0; i < labels.size(); ++i)
    controls.push_back(RadioButton(ChoiceId(i), labels[i],
                                   {16, kChoiceTop + kChoiceStep * static_cast<int>(i), 120, 10},
                                   kChoiceGroup));
}

void AddButtons(std::vector<ControlTemplate>& controls, int y) {
  controls.push_back(PushButton(kIdOk, "OK", {20, y, 50, 14}));
  controls.push_back(PushButton(kIdCancel, "Zrušit", {84, y, 50, 14}));
}

// The index of the radio button that is on among `count`; 0 when none is.
std::size_t CheckedChoice(const DialogValues& values, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (values.Checked(ChoiceId(i))) return i;
  return 0;
}

void SetChoice(DialogValues& values, std::size_t chosen, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) values.SetChecked(ChoiceId(i), i == chosen);
}

DialogTemplate MakeBulletListDialog() {
  DialogTemplate d;
  d.name = "UList";
  d.caption = "Nečíslovaný seznam";
  d.width = 154;
  d.height = 96;
  AddChoices(d.controls, "Uvozovací znak", kBulletLabels);
  AddButtons(d.controls, 72);
  return d;
}

DialogTemplate MakeNumberedListDialog() {
  DialogTemplate d;
  d.name = "OList";
  d.caption = "Číslovaný seznam";
  d.width = 154;
  d.height = 136;
  AddChoices(d.controls, "Číslování", kNumberingLabels);
  d.controls.push_back(Label("Číslovat od:", {16, 94, 60, 10}));
  d.controls.push_back(
      OptionalNumberField(kStart, {80, 92, 24, 12}, kStartCapacity, kMinStart, kMaxStart));
  AddButtons(d.controls, 114);
  return d;
}

}  // namespace

const DialogTemplate& BulletListDialog() {
  static const DialogTemplate dialog = MakeBulletListDialog();
  return dialog;
}

const DialogTemplate& NumberedListDialog() {
  static const DialogTemplate dialog = MakeNumberedListDialog();
  return dialog;
}

DialogValues BulletListToValues(const BulletListParams& params) {
  DialogValues values;
  SetChoice(values, static_cast<std::size_t>(params.bullet), std::size(kBulletLabels));
  return values;
}

BulletListParams BulletListFromValues(const DialogValues& values) {
  return {static_cast<Bullet>(CheckedChoice(values, std::size(kBulletLabels)))};
}

// The start field opens empty whatever the record holds, as every optional
// numeric field does, so it is not filled in.
DialogValues NumberedListToValues(const NumberedListParams& params) {
  DialogValues values;
  SetChoice(values, static_cast<std::size_t>(params.numbering), std::size(kNumberingLabels));
  return values;
}

NumberedListParams NumberedListFromValues(const DialogValues& values) {
  return {static_cast<Numbering>(CheckedChoice(values, std::size(kNumberingLabels))),
          static_cast<std::int32_t>(values.Number(kStart))};
}

bool EditBulletList(Platform& platform, BulletListParams& params) {
  DialogValues values = BulletListToValues(params);
  if (!platform.RunDialog(BulletListDialog(), values)) return false;
  params = BulletListFromValues(values);
  return true;
}

bool EditNumberedList(Platform& platform, NumberedListParams& params) {
  const DialogTemplate& dialog = NumberedListDialog();
  DialogValues values = NumberedListToValues(params);
  if (!platform.RunDialog(dialog, values)) return false;
  // A start the range check would refuse must not reach the list.
  if (CheckRanges(dialog, values)) return false;
  params = NumberedListFromValues(values);
  return true;
}

}  // namespace vix
