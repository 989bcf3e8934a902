#pragma once
#include <QDialog>
#include <vector>

#include "dialogs/dialog_template.h"

namespace vix {

class Platform;

// A modal dialog built from any DialogTemplate. Controls take the values
// they show from DialogValues; every change the user makes goes back into
// DialogValues and runs the template's `on_change`, clicks on buttons and
// on the colour and picture fields run `on_click`, and then every control
// is refreshed from DialogValues, so the rules alone decide texts, checks
// and enabled states. OK closes only when the range checks and `on_ok`
// find nothing to refuse; a refusal is a "Validator" message and the focus
// goes back to the field. Each widget's objectName is its control id.
class TemplateDialog : public QDialog {
 public:
  TemplateDialog(const DialogTemplate& dialog, DialogValues& values, Platform& platform,
                 QWidget* parent);

  // Runs the dialog modally; true when OK closed it. Cancel restores the
  // values the dialog started with.
  bool Run();

  // Pixels per dialog unit, horizontally and vertically, for this font.
  static QPointF UnitScale(const QFont& font);

  void accept() override;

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
  QWidget* CreateButton(const ControlTemplate& c);
  QWidget* CreateColorButton(const ControlTemplate& c);
  QWidget* CreateImageName(const ControlTemplate& c);
  void Place(QWidget* widget, const ControlTemplate& c);
  void SetBuddies();

  void Refresh();
  void RefreshOne(const Bound& b);
  // The user changed control `id`: run the change rule, then refresh.
  void Changed(ControlId id);
  void Clicked(ControlId id);
  // Shows the refusal and puts the focus on `field` (or keeps it).
  void Refuse(const std::string& message, QWidget* field);
  QWidget* WidgetOf(ControlId id) const;

  const DialogTemplate& dialog_;
  DialogValues& values_;
  Platform& platform_;
  std::vector<Bound> bound_;
  QPointF scale_;
  bool refreshing_ = false;
};

}  // namespace vix
