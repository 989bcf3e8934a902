/*
 * Checks that while a QtCzechTranslation object exists, Qt's own dialogs show Czech texts, and
 * that they are English again once it is gone. The scoped block holds the translation while a
 * non-native colour dialog and a question box are built and their button and label texts compared;
 * a second colour dialog made after the block reads the English Cancel.
 */
#include "frontends/qt/qt_czech_translation.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "qt_app.h"

namespace vix {
namespace {

// Collects the text of every label below the widget, so a failed check can print them all joined
// by bars.
QStringList LabelTexts(const QWidget& widget) {
  QStringList texts;
  for (const QLabel* label : widget.findChildren<QLabel*>()) texts << label->text();
  return texts;
}

// Qt's own dialogs as the program opens them: the colour picker and the
// standard buttons of a message box.
TEST(QtCzechTranslationTest, QtsOwnDialogsSpeakCzechWhileItLives) {
  test::EnsureQtApp();
  {
    const QtCzechTranslation czech;
    ASSERT_TRUE(czech.Loaded()) << "qtbase_cs.qm: install qt6-translations-l10n";
    QColorDialog colours;
    colours.setOption(QColorDialog::DontUseNativeDialog);
    const QDialogButtonBox* buttons = colours.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
    EXPECT_TRUE(LabelTexts(colours).contains(QStringLiteral("&Odstín:")))
        << LabelTexts(colours).join('|').toStdString();
    QMessageBox box(QMessageBox::Question, "Vix", "?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Ne"));
  }
  // Built after the block has destroyed the translation object, so its Cancel text shows the Czech
  // texts no longer apply.
  QColorDialog english;
  english.setOption(QColorDialog::DontUseNativeDialog);
  EXPECT_EQ(english.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
            QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace vix
