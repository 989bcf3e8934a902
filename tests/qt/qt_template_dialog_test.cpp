/*
 * Tests TemplateDialog, the Qt widget that builds a dialog from a DialogTemplate and edits a
 * DialogValues in place. The fixture builds a sample template whose on_change and on_click
 * callbacks append to a shared log, fills in starting values, and RunWith shows the dialog modally
 * while a script queued on a zero-delay timer clicks, types and presses in it. Widgets are found
 * by their control id used as object name. After Run the tests check the values, the logged
 * callbacks and the messages the fake platform received.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include "frontends/qt/color_swatch.h"
#include "frontends/qt/image_name_field.h"
#include "frontends/qt/template_dialog.h"
#include "resources/dialog_bitmaps.h"
#include "tests/qt/qt_app.h"
#include "tests/unit/fake_platform.h"

namespace vix {
namespace {

// Ids of the sample's controls, listed in the order of d.controls, which Sample's capacity and
// group settings then address by index.
constexpr ControlId kCount = 101, kLimit = 102, kLeft = 103, kRight = 104, kTop = 105,
                    kBottom = 106, kColor = 107, kImage = 108, kName = 109;

// All controls share the same x, width and height; only y and the label differ.
ControlTemplate Control(ControlId id, ControlKind kind, int y, const char* label = "") {
  return {.id = id, .kind = kind, .label = label, .x = 8, .y = y, .width = 80, .height = 12};
}

// A number 1..10 greyed while a check box is on, two radio groups, a
// colour and a picture field, a text field of six characters, OK and Cancel.
DialogTemplate Sample(std::vector<std::string>& log) {
  DialogTemplate d{.name = "Sample", .caption = "Vzorek", .width = 200, .height = 160};
  d.controls = {Control(kCount, ControlKind::Number, 8),
                Control(kLimit, ControlKind::Check, 24, "&Bez omezení"),
                Control(kLeft, ControlKind::Radio, 40, "V&levo"),
                Control(kRight, ControlKind::Radio, 52, "V&pravo"),
                Control(kTop, ControlKind::Radio, 64, "Na&horu"),
                Control(kBottom, ControlKind::Radio, 76, "&Dolů"),
                Control(kColor, ControlKind::ColorButton, 92),
                Control(kImage, ControlKind::ImageNameButton, 108),
                Control(kName, ControlKind::Text, 118),
                Control(kIdOk, ControlKind::Button, 130, "OK"),
                Control(kIdCancel, ControlKind::Button, 144, "Zrušit")};
  // Indexes follow the list above: 0 is the number field kCount with range 1..10, 8 is the text
  // field kName.
  d.controls[0].capacity = 5;
  d.controls[0].min = 1;
  d.controls[0].max = 10;
  d.controls[8].capacity = 7;
  // Left and Right form group 1, Top and Bottom group 2, so choosing in one group leaves the other
  // untouched.
  d.controls[2].group = d.controls[3].group = 1;
  d.controls[4].group = d.controls[5].group = 2;
  // Logs every change; turning kLimit on greys kCount and turning it off enables it again.
  d.on_change = [&log](DialogValues& v, ControlId id) {
    log.push_back("change " + std::to_string(id));
    v.Enable(kCount, !v.Checked(kLimit));
  };
  d.on_click = [&log](DialogValues&, ControlId id, Platform&) {
    log.push_back("click " + std::to_string(id));
  };
  return d;
}

class TemplateDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureQtApp();
    // Starting values: count 3, Left and Top on, the colour defined as 255,128,0 with 1,2,3 as its
    // default, and a picture name; Cancel must bring all of these back.
    values.SetNumber(kCount, 3);
    values.SetChecked(kLeft, true);
    values.SetChecked(kTop, true);
    values[kColor].default_color = MakeRgb(1, 2, 3);
    values[kColor].color = MakeRgb(255, 128, 0);
    values[kColor].defined = true;
    values.SetText(kImage, "obr/logo.gif");
  }

  template <typename W>
  static W* Child(QWidget& dialog, ControlId id) {
    return dialog.findChild<W*>(QString::number(id));
  }

  // Sends only a key press, no release.
  static void Key(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
  }
  static void Type(QWidget* w, const QString& text) {
    for (QChar c : text) Key(w, 0, c);
  }
  static void Press(QWidget* w, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                      button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  }

  // Runs the dialog modally while `script` works it; the script must end
  // it with OK or Cancel.
  bool RunWith(const std::function<void(TemplateDialog&)>& script,
               const DialogFieldHooks& hooks = {}) {
    // The dialog works on the fixture's values directly, so the tests read the results there.
    TemplateDialog dialog(sample, values, platform, nullptr, hooks);
    // The timer belongs to the dialog and fires once Run has started the modal loop; the script
    // must finish with OK or Cancel or Run never returns.
    QTimer::singleShot(0, &dialog, [&] { script(dialog); });
    return dialog.Run();
  }

  std::vector<std::string> log;
  DialogTemplate sample = Sample(log);
  DialogValues values;
  test::FakePlatform platform;
};

TEST_F(TemplateDialogTest, RangeCheckRefusesOkWithTheFocusOnTheFieldUntilFixed) {
  bool refused_open = false, focus_back = false;
  const bool ok = RunWith([&](TemplateDialog& d) {
    auto* field = Child<QLineEdit>(d, kCount);
    Type(field, "12");  // the first field opens selected: this replaces "3"
    // The focus leaves the field before OK, so the check below shows the dialog moves it back.
    Child<QAbstractButton>(d, kLimit)->setFocus();
    Child<QAbstractButton>(d, kIdOk)->click();
    // Still shown and not accepted, since 12 lies outside 1..10.
    refused_open = d.isVisible() && d.result() != QDialog::Accepted;
    focus_back = d.focusWidget() == field;
    // The two backspaces delete "12" so that typing 7 leaves a value in range.
    Key(field, Qt::Key_Backspace);
    Key(field, Qt::Key_Backspace);
    Type(field, "7");
    Child<QAbstractButton>(d, kIdOk)->click();
  });
  EXPECT_TRUE(refused_open);
  EXPECT_TRUE(focus_back);
  // Only one message: the second OK, with 7, passes the check.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].caption, "Validator");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(platform.messages[0].text, "Hodnota není v intervalu od 1 do 10.");
  EXPECT_TRUE(ok);
  EXPECT_EQ(values.Number(kCount), 7);
}

TEST_F(TemplateDialogTest, RadioGroupsAreExclusiveEachOnItsOwn) {
  const bool ok = RunWith([&](TemplateDialog& d) {
    Child<QAbstractButton>(d, kRight)->click();
    Child<QAbstractButton>(d, kRight)->click();  // a second click keeps it on
    EXPECT_FALSE(Child<QAbstractButton>(d, kLeft)->isChecked());
    EXPECT_TRUE(Child<QAbstractButton>(d, kRight)->isChecked());
    EXPECT_TRUE(Child<QAbstractButton>(d, kTop)->isChecked());
    Child<QAbstractButton>(d, kIdOk)->click();
  });
  EXPECT_TRUE(ok);
  EXPECT_FALSE(values.Checked(kLeft));
  EXPECT_TRUE(values.Checked(kRight));
  EXPECT_TRUE(values.Checked(kTop));
  EXPECT_FALSE(values.Checked(kBottom));
}

TEST_F(TemplateDialogTest, RulesDecideWhatTheControlsShowAndCancelRestoresTheValues) {
  bool greyed = false;
  const bool ok = RunWith([&](TemplateDialog& d) {
    // Turning kLimit on calls on_change, which disables kCount.
    Child<QAbstractButton>(d, kLimit)->click();
    greyed = !Child<QLineEdit>(d, kCount)->isEnabled();
    // Going by the log, the right and left presses on each field bring one change and one click;
    // afterwards the colour is undefined and back at its default and the picture name is empty.
    Press(Child<ColorSwatch>(d, kColor), Qt::RightButton);
    Press(Child<ColorSwatch>(d, kColor), Qt::LeftButton);
    Press(Child<ImageNameField>(d, kImage), Qt::RightButton);
    Press(Child<ImageNameField>(d, kImage), Qt::LeftButton);
    EXPECT_FALSE(values[kColor].defined);
    EXPECT_EQ(values[kColor].color, MakeRgb(1, 2, 3));
    EXPECT_EQ(values.Text(kImage), "");
    // Cancel must undo everything the presses put into the values.
    Child<QAbstractButton>(d, kIdCancel)->click();
  });
  EXPECT_TRUE(greyed);
  EXPECT_EQ(log, (std::vector<std::string>{"change 102", "change 107", "click 107", "change 108",
                                           "click 108"}));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(values[kColor].defined);
  EXPECT_EQ(values.Text(kImage), "obr/logo.gif");
  // Cancel restores the enabled state too, not only the texts and colours.
  EXPECT_TRUE(values.Enabled(kCount));
}

TEST_F(TemplateDialogTest, TextFieldsTypeAndPasteThroughTheProgramsRules) {
  std::vector<std::string> hooked;
  DialogFieldHooks hooks;
  // The typed hook is logged and passes through a translation that turns y into z.
  hooks.typed = [&](EditFieldState& field, char c, bool) {
    hooked.push_back(std::string("typed ") + c);
    return EditFieldTyped(
        field, c, [](char t) { return t == 'y' ? 'z' : t; }, AppSettings{});
  };
  // The pasted hook is not logged, so pasting leaves no entry in hooked.
  hooks.pasted = [&](EditFieldState& field, std::string_view clip) {
    EditFieldPasted(field, clip, AppSettings{});
  };
  hooks.context_menu = [&](bool shift) { hooked.push_back(shift ? "menu shift" : "menu"); };
  // The clipboard holds UTF-8 text longer than the field can take.
  platform.clipboard = "ščABCDEF";  // UTF-8, and more than fits
  platform.has_clipboard = true;
  values.SetText(kName, "xy");
  RunWith(
      [&](TemplateDialog& d) {
        auto* name = Child<QLineEdit>(d, kName);
        name->setCursorPosition(1);
        // With the cursor after "x", typing y goes through the hook and inserts z: "xzy".
        Type(name, "y");
        // Shift+Insert pastes through the pasted hook; only as much of the clipboard goes in as
        // the field has room for, here "ščA" of "ščABCDEF".
        QKeyEvent shift_insert(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
        QApplication::sendEvent(name, &shift_insert);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2),
                               name->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(name, &menu);
        Type(Child<QLineEdit>(d, kCount), "y");  // numeric fields are left alone
        EXPECT_EQ(name->text(), QString::fromUtf8("xzščAy"));
        Child<QAbstractButton>(d, kIdCancel)->click();
      },
      hooks);
  // Only one typed entry: the y sent to the numeric field never reached the hook.
  EXPECT_EQ(hooked, (std::vector<std::string>{"typed y", "menu"}));
}

TEST_F(TemplateDialogTest, ListsTakeTheChosenRowAsTheirTextAndBitmapsKeepTheirSize) {
  ControlTemplate drop = DropDownList(110, {100, 8, 60, 40});
  drop.items = {"jedna", "dvě"};
  ControlTemplate list = ListBox(111, {100, 30, 60, 30});
  list.items = {"a", "b"};
  sample.controls.insert(sample.controls.end(),
                         {drop, list, BitmapStatic(112, kDialogPatternBitmap, {100, 70, 40, 40})});
  // The drop-down starts on its first item, "jedna".
  values[110].selected = 0;
  bool pattern = false;
  QSize picture;
  std::string swatch;
  const bool ok = RunWith([&](TemplateDialog& d) {
    // The dialog's window brush carries a texture, so the pattern bitmap fills the background.
    pattern = !d.palette().brush(QPalette::Window).texture().isNull();
    picture = Child<QLabel>(d, 112)->pixmap().size();
    // The swatch face spells the colour as #rrggbb: 255,128,0 gives "#ff8000".
    swatch = Child<ColorSwatch>(d, kColor)->Face().text;
    auto* box = Child<QComboBox>(d, 110);
    EXPECT_EQ(box->currentText(), "jedna");
    // Emitted directly, as a user's choice of the second item would emit it.
    emit box->activated(1);
    Child<QListWidget>(d, 111)->setCurrentRow(1);
    Child<QAbstractButton>(d, kIdOk)->click();
  });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(pattern);
  // The 8 by 8 bitmap keeps its size instead of being stretched to its 40 by 40 rectangle.
  EXPECT_EQ(picture, QSize(8, 8));
  EXPECT_EQ(swatch, "#ff8000");
  EXPECT_EQ(values[110].selected, 1);
  EXPECT_EQ(values.Text(110), "dv\xEC");  // cp1250
  EXPECT_EQ(values.Text(111), "b");
}

// A field that holds characters takes any character: a typed one with a
// cp1250 form goes through the keyboard translation, any other as Qt
// inserts it.
TEST_F(TemplateDialogTest, CharacterFieldsHoldAnyCharacter) {
  // Turns kName into a field that holds characters rather than cp1250 text.
  sample.controls[8].holds_characters = true;
  DialogFieldHooks hooks;
  hooks.typed = [](EditFieldState& field, char c, bool) {
    return EditFieldTyped(
        field, c, [](char t) { return t == 'y' ? 'z' : t; }, AppSettings{});
  };
  values.SetCharacters(kName, U"č");
  const bool ok = RunWith(
      [&](TemplateDialog& d) {
        auto* name = Child<QLineEdit>(d, kName);
        EXPECT_EQ(name->text(), QString::fromUtf8("č"));
        name->setCursorPosition(1);
        // The y has a cp1250 form and goes through the typed hook, which turns it into z; the
        // other two end up in the field as typed.
        Type(name, QString::fromUtf8("y✓ő"));
        Child<QAbstractButton>(d, kIdOk)->click();
      },
      hooks);
  EXPECT_TRUE(ok);
  // The values receive the field as characters, the typed ones after the starting "č".
  EXPECT_EQ(values.Characters(kName), U"čz✓ő");
}

}  // namespace
}  // namespace vix
