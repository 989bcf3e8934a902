#pragma once
#include <QDialog>
#include <map>
#include <vector>

#include "dialogs/dialog_template.h"
#include "frontends/qt/dialog_field_hooks.h"

class QLineEdit;

namespace vix {

class Platform;

// A modal dialog built from any DialogTemplate. Controls take the values
// they show from DialogValues; every change the user makes goes back into
// DialogValues and runs the template's `on_change`, clicks on buttons and
// on the colour and picture fields run `on_click`, and then every control
// is refreshed from DialogValues, so the rules alone decide texts, checks
// and enabled states. OK closes only when the range checks and `on_ok`
// find nothing to refuse; a refusal is a "Validator" message and the focus
// goes back to the field. Typing, Shift+Ins and right clicks in text
// fields go through `hooks` where they are set. Each widget's objectName is
// its control id.
class TemplateDialog : public QDialog {
 public:
  TemplateDialog(const DialogTemplate& dialog, DialogValues& values, Platform& platform,
                 QWidget* parent, const DialogFieldHooks& hooks = {});

  // Runs the dialog modally; true when OK closed it. Cancel restores the
  // values the dialog started with.
  bool Run();

  // Pixels per dialog unit, horizontally and vertically, for this font.
  static QPointF UnitScale(const QFont& font);

  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Bound {
    const ControlTemplate* control;
    QWidget* widget;
  };

  struct KindRow;
  static const KindRow kKinds[];

  void Build();
  QWidget* Create(const ControlTemplate& c);
  QWidget* CreateLabel(const ControlTemplate& c);
  QWidget* CreatePanel(const ControlTemplate& c);
  QWidget* CreateField(const ControlTemplate& c);
  QWidget* CreateSwitch(const ControlTemplate& c);
  QWidget* CreateCombo(const ControlTemplate& c);
  QWidget* CreateList(const ControlTemplate& c);
  QWidget* CreateDropList(const ControlTemplate& c);
  QWidget* CreateBitmap(const ControlTemplate& c);
  QWidget* CreateButton(const ControlTemplate& c);
  QWidget* CreateColorButton(const ControlTemplate& c);
  QWidget* CreateImageName(const ControlTemplate& c);
  void Place(QWidget* widget, const ControlTemplate& c);
  void SetBuddies();
  void FocusFirstControl();

  void SetLook();
  void Refresh();
  void RefreshOne(const Bound& b);
  // The user changed control `id`: run the change rule, then refresh.
  void Changed(ControlId id);
  void Clicked(ControlId id);
  // Shows the refusal and puts the focus on `field` (or keeps it).
  void Refuse(const std::string& message, QWidget* field);
  QWidget* WidgetOf(ControlId id) const;
  // Gives a text field's input to the hooks; true when they took it.
  bool FieldKey(QLineEdit* edit, const ControlTemplate& c, const class QKeyEvent& key);
  bool CharacterFieldKey(QLineEdit* edit, const ControlTemplate& c, const class QKeyEvent& key);
  EditFieldState FieldState(const QLineEdit* edit, const ControlTemplate& c) const;
  void ApplyField(QLineEdit* edit, ControlId id, const EditFieldState& field);

  const DialogTemplate& dialog_;
  DialogValues& values_;
  Platform& platform_;
  const DialogFieldHooks& hooks_;
  std::vector<Bound> bound_;
  std::map<QObject*, const ControlTemplate*> text_fields_;
  QPointF scale_;
  bool refreshing_ = false;
};

}  // namespace vix
