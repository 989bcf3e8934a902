/*
 * Runs the structure dialog template inside the Qt TemplateDialog with a fake platform and checks
 * its layout and two behaviours. A zero-delay timer works the modal dialog: a left press on the
 * picture field calls the chooser passed to StructureDialog, the Standard button clears the fields
 * and puts focus on the title, and OK ends it. What the script read is checked once Run returns.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include "dialogs/structure_dialog.h"
#include "frontends/qt/image_name_field.h"
#include "frontends/qt/template_dialog.h"
#include "tests/qt/qt_app.h"
#include "tests/unit/fake_platform.h"

namespace vix {
namespace {

// Control ids the structure template gives the title, the picture field and the Standard button;
// the dialog names each widget by its id as a decimal string.
constexpr ControlId kTitle = 106, kPicture = 108, kStandard = 3;

void PressLeft(QWidget* w) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// The structure dialog in the desktop program: every control within the
// dialog, the picture chosen by a click on its field, "Standard" clearing
// what the user entered.
TEST(StructureDialogQt, PictureClickAndStandardWorkInTheDesktopDialog) {
  test::EnsureQtApp();
  test::FakePlatform platform;
  CustomColors custom = DefaultCustomColors();
  ColorPicker picker{custom};
  int chosen = 0;
  // The chooser counts its calls, so one press on the picture field must call it exactly once.
  const DialogTemplate d = StructureDialog(
      [&] {
        ++chosen;
        return std::string("obrazky/velke/pozadi-stranky.gif");
      },
      picker);
  StructureParams params;
  params.title = "Titul";
  DialogValues values = StructureToValues(params);
  TemplateDialog dialog(d, values, platform, nullptr);
  // Only direct children, each of which must lie inside the dialog's rectangle so no control is
  // cut off.
  for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(dialog.rect().contains(child->geometry())) << child->objectName().toStdString();

  std::string picture_after_click, title_after_standard;
  QWidget* focus_after_standard = nullptr;
  QTimer::singleShot(0, &dialog, [&] {
    PressLeft(dialog.findChild<ImageNameField*>(QString::number(kPicture)));
    picture_after_click = values.Text(kPicture);
    dialog.findChild<QAbstractButton*>(QString::number(kStandard))->click();
    title_after_standard =
        dialog.findChild<QLineEdit*>(QString::number(kTitle))->text().toStdString();
    focus_after_standard = dialog.focusWidget();
    dialog.findChild<QAbstractButton*>(QString::number(kIdOk))->click();
  });
  EXPECT_TRUE(dialog.Run());
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(picture_after_click, "obrazky/velke/pozadi-stranky.gif");
  EXPECT_EQ(title_after_standard, "");
  EXPECT_EQ(focus_after_standard, dialog.findChild<QLineEdit*>(QString::number(kTitle)));
  // After Standard and OK the values turn back into default StructureParams, the title "Titul"
  // included.
  EXPECT_EQ(StructureFromValues(values), StructureParams{});
}

}  // namespace
}  // namespace vix
