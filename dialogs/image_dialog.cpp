/*
 * Builds "IMGDial" from two tables. Five optional number fields are bound to ImageParams by member
 * pointers, and ten alignment radio buttons have an index equal to the ImageAlign value.
 * ImageToValues and ImageFromValues walk the same tables, and the picture button's name goes
 * through SetImageName and PickImageName. A change notice for the button, or a pick that changed
 * the name, leads to OfferPictureSize, which may fill width and height from `last_size`. The
 * template's handlers hold their own copy of ImagePicture.
 */
#include "dialogs/image_dialog.h"

#include <array>
#include <string>

#include "platform/platform.h"

namespace vix {
namespace {

constexpr ControlId kPicture = 101, kWidth = 102, kHeight = 103, kBorder = 104, kVspace = 105,
                    kHspace = 106, kFirstAlign = 107, kAlt = 117;
constexpr int kAlignGroup = 1;
constexpr int kAltField = 41;

struct AlignRow {
  ImageAlign align;
  const char* label;
  // `word` is the align attribute value; it is empty for kNone, so nothing is written.
  std::string_view word;
};

// The radio buttons 107-116 in order, with the attribute value each writes.
constexpr std::array<AlignRow, 10> kAlignRows = {{
    {ImageAlign::kNone, "žádné", ""},
    {ImageAlign::kLeft, "vlevo", "left"},
    {ImageAlign::kRight, "vpravo", "right"},
    {ImageAlign::kTop, "nahoru", "top"},
    {ImageAlign::kTextTop, "nahoru k textu", "texttop"},
    {ImageAlign::kMiddle, "na střed", "middle"},
    {ImageAlign::kAbsMiddle, "absolutní střed", "absmiddle"},
    {ImageAlign::kBaseline, "základní linka", "baseline"},
    {ImageAlign::kBottom, "spodek", "bottom"},
    {ImageAlign::kAbsBottom, "absolutní spodek", "absbottom"},
}};

ControlId AlignId(std::size_t index) { return static_cast<ControlId>(kFirstAlign + index); }

struct NumberRow {
  ControlId id;
  const char* label;
  int capacity;
  long max;
  // The record field the row reads and writes, so one loop serves all five numbers.
  std::int32_t ImageParams::*field;
};

// The five optional numbers in record order.
constexpr std::array<NumberRow, 5> kNumberRows = {{
    {kWidth, "Šířka:", 5, 9999, &ImageParams::width},
    {kHeight, "Výška:", 5, 9999, &ImageParams::height},
    {kBorder, "Hranice:", 3, 99, &ImageParams::border},
    {kVspace, "Vert. prostor:", 3, 99, &ImageParams::vspace},
    {kHspace, "Horiz. prostor:", 3, 99, &ImageParams::hspace},
}};

std::vector<ControlTemplate> Controls() {
  // In record order: the numbers, the alignment, the text, the picture.
  std::vector<ControlTemplate> controls = {
      Panel(997, {6, 6, 250, 24}),
      Label("Jméno:", {12, 14, 30, 8}),
      Panel(998, {6, 34, 120, 86}),
  };
  for (std::size_t i = 0; i < kNumberRows.size(); ++i) {
    const NumberRow& row = kNumberRows[i];
    // The rows step down 16 units; hspace (i = 4) has y 104.
    const int y = 40 + 16 * static_cast<int>(i);
    controls.push_back(Label(row.label, {12, y + 2, 60, 8}));
    controls.push_back(OptionalNumberField(row.id, {76, y, 30, 12}, row.capacity, -1, row.max));
  }
  controls.push_back(Panel(999, {132, 34, 124, 140}));
  // Ten buttons 13 units apart from y 40, so the last one sits at 157, inside the panel that ends
  // at 174.
  for (std::size_t i = 0; i < kAlignRows.size(); ++i)
    controls.push_back(RadioButton(AlignId(i), kAlignRows[i].label,
                                   {138, 40 + 13 * static_cast<int>(i), 110, 10}, kAlignGroup));
  controls.insert(controls.end(), {
                                      Label("Alternativní text:", {12, 126, 110, 8}),
                                      TextField(kAlt, {12, 138, 114, 12}, kAltField),
                                      ImageNameButton(kPicture, {46, 12, 113, 11}),
                                      PushButton(kIdOk, "OK", {264, 6, 50, 14}),
                                      PushButton(kIdCancel, "Zrušit", {264, 24, 50, 14}),
                                  });
  return controls;
}

// The answer to the picture button's change notice.
void OfferPictureSize(DialogValues& values, Platform& platform, const ImagePicture& picture) {
  // Any answer but Yes leaves both fields as they are.
  if (platform.ShowMessage(MessageIcon::Question, MessageButtons::YesNo, "Vkládání obrázku",
                           "Nadefinovat souřadnice dle zvoleného obrázku?") != MessageAnswer::Yes)
    return;
  // Yes empties both fields first, so a stale size goes away even when no new one is known.
  values.SetText(kWidth, "");
  values.SetText(kHeight, "");
  const auto [width, height] = picture.last_size();
  // With a cleared picture or an unknown size (0 from `last_size`), the fields stay empty.
  if (values.Text(kPicture).empty() || width <= 0 || height <= 0) return;
  values.SetNumber(kWidth, width);
  values.SetNumber(kHeight, height);
}

}  // namespace

// The enum value is the row index; for example, kMiddle (5) gives "middle".
std::string_view ImageAlignWord(ImageAlign align) {
  return kAlignRows[static_cast<std::size_t>(align)].word;
}

DialogTemplate ImageDialog(Platform& platform, const ImagePicture& picture) {
  DialogTemplate d;
  d.name = "IMGDial";
  d.caption = "Definice obrazu";
  d.width = 320;
  d.height = 180;
  d.controls = Controls();
  // `platform` is captured by reference and must outlive the template; `picture` is copied.
  d.on_change = [&platform, picture](DialogValues& values, ControlId id) {
    if (id == kPicture) OfferPictureSize(values, platform, picture);
  };
  d.on_click = [picture](DialogValues& values, ControlId id, Platform& platform) {
    // A cancelled choice returns false, so no question is asked.
    if (id == kPicture && PickImageName(values[id], picture.choose))
      OfferPictureSize(values, platform, picture);
  };
  return d;
}

DialogValues ImageToValues(const ImageParams& params) {
  DialogValues values;
  for (const NumberRow& row : kNumberRows) values.SetText(row.id, "");
  for (std::size_t i = 0; i < kAlignRows.size(); ++i)
    values.SetChecked(AlignId(i), kAlignRows[i].align == params.align);
  values.SetText(kAlt, params.alt);
  // The name is cut to kImageNameLimit on the way in.
  SetImageName(values[kPicture], params.picture);
  return values;
}

ImageParams ImageFromValues(const DialogValues& values) {
  ImageParams params;
  for (const NumberRow& row : kNumberRows)
    params.*row.field = static_cast<std::int32_t>(values.Number(row.id));
  for (std::size_t i = 0; i < kAlignRows.size(); ++i)
    if (values.Checked(AlignId(i))) params.align = kAlignRows[i].align;
  params.alt = values.Text(kAlt);
  // The URL is read from the button's text, which SetImageName and PickImageName keep.
  params.picture = values.Text(kPicture);
  return params;
}

bool EditImage(Platform& platform, ImageParams& params, const ImagePicture& picture) {
  DialogValues values = ImageToValues(params);
  if (!platform.RunDialog(ImageDialog(platform, picture), values)) return false;
  params = ImageFromValues(values);
  return true;
}

}  // namespace vix
