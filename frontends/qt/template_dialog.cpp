/*
 * Builds a Qt dialog from a DialogTemplate and keeps it in step with a DialogValues record. The
 * constructor sizes the dialog in font-scaled dialog units, makes one widget per control through
 * the kKinds table, places it, and records the pair in bound_. User actions write into values_
 * first and then go through Changed or Clicked, which run the template's rules and refresh every
 * widget, so widgets only ever show values_. Run restores the starting values unless the dialog is
 * accepted, and accept applies the range check and on_ok before closing.
 */
#include "frontends/qt/template_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/color_button.h"
#include "dialogs/image_name_button.h"
#include "editor/codepage.h"
#include "editor/document_characters.h"
#include "frontends/qt/bitmap_picture.h"
#include "frontends/qt/color_swatch.h"
#include "frontends/qt/grey_panel.h"
#include "frontends/qt/image_name_field.h"
#include "platform/platform.h"
#include "resources/dialog_bitmaps.h"

namespace vix {
namespace {

const QColor kDialogGrey(192, 192, 192);
// Smallest pixels per dialog unit, so that small fonts keep texts legible.
constexpr double kMinUnitX = 1.5, kMinUnitY = 1.75;

// Values hold text in cp1250, while templates hold captions and choices in UTF-8.
QString FromCp1250(const std::string& text) { return QString::fromStdString(Cp1250ToUtf8(text)); }
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// What a field holds after the user typed `text`: cp1250, characters
// without a cp1250 form as references, cut to the field's capacity.
std::string ToCp1250(const QString& text, int capacity) {
  std::string out = Utf8ToCp1250WithReferences(text.toStdString());
  // capacity counts a terminating byte, so capacity 10 keeps 9 bytes, and 0 or less means no
  // limit. The cut is made by bytes after references are expanded.
  if (capacity > 0 && out.size() > std::size_t(capacity - 1)) out.resize(capacity - 1);
  return out;
}

// A field that holds characters shows them as document text leaves for the
// screen, and takes any character typed, cut to its capacity.
QString FromCharacters(const std::u32string& text) {
  return QString::fromStdString(DocumentCharactersToUtf8(text));
}

std::u32string ToCharacters(const QString& text, int capacity) {
  // The same rule counted in characters: capacity 5 keeps 4.
  std::u32string out = ToDocumentCharacters(text.toStdString(), TextEncoding::Utf8);
  if (capacity > 0 && out.size() > std::size_t(capacity - 1)) out.resize(capacity - 1);
  return out;
}

// A list's rows: the values' own rows (cp1250) or the template's choices.
QStringList RowsOf(const ControlTemplate& c, const ControlValue& v) {
  QStringList rows;
  // Any row in the values replaces all of the template's choices.
  if (!v.items.empty())
    for (const std::string& item : v.items) rows << FromCp1250(item);
  else
    for (const std::string& item : c.items) rows << FromUtf8(item);
  return rows;
}

QStringList ItemsOf(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

QStringList ItemsOf(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
  return items;
}

// The kinds a label's mnemonic may hand the focus to.
bool TakesFocus(ControlKind kind) {
  return kind == ControlKind::Text || kind == ControlKind::Number ||
         kind == ControlKind::OptionalNumber || kind == ControlKind::Combo ||
         kind == ControlKind::List || kind == ControlKind::DropList;
}

// The kinds that CreateField builds as single QLineEdits.
bool IsField(ControlKind kind) {
  return kind == ControlKind::Text || kind == ControlKind::Number ||
         kind == ControlKind::OptionalNumber;
}

// A label without a field to jump to shows its "&" plainly ("&&" is one "&").
QString WithoutMnemonic(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    // An "&" skips ahead to the next character, so "&&" keeps one "&" and "&Save" shows "Save"; a
    // final lone "&" stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// Setting the text only when it differs keeps the cursor and selection of a field being typed in,
// since Refresh runs after every edit.
void SetText(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

}  // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& dialog, DialogValues& values,
                               Platform& platform, QWidget* parent, const DialogFieldHooks& hooks)
    : QDialog(parent), dialog_(dialog), values_(values), platform_(platform), hooks_(hooks) {
  setWindowTitle(FromUtf8(dialog.caption));
  setObjectName(FromUtf8(dialog.name));
  SetLook();
  // scale_ must be known before Build, which places every control with it.
  scale_ = UnitScale(font());
  setFixedSize(qRound(dialog.width * scale_.x()), qRound(dialog.height * scale_.y()));
  Build();
  // Refresh runs before the focus is chosen, so FocusFirstControl skips controls that the values
  // disable.
  Refresh();
  FocusFirstControl();
}

// The background is the pattern of the program's bitmap, buttons and
// labels stand on light grey, fields and lists are black on white.
void TemplateDialog::SetLook() {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kDialogGrey);
  // Without the pattern bitmap, the plain grey set just above stays as the background.
  if (const DialogBitmap* pattern = FindDialogBitmap(kDialogPatternBitmap))
    pal.setBrush(QPalette::Window, QBrush(PictureOf(*pattern)));
  pal.setColor(QPalette::Button, kDialogGrey);
  pal.setColor(QPalette::ButtonText, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::black);
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);
}

// The first control that takes the focus gets it, a field with its whole
// text selected, so typing replaces it.
void TemplateDialog::FocusFirstControl() {
  for (const Bound& b : bound_) {
    // Disabled controls and those outside the Tab chain, such as labels, are skipped; when none
    // qualifies, no control gets the focus.
    if (!b.widget->isEnabled() || !(b.widget->focusPolicy() & Qt::TabFocus)) continue;
    b.widget->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(b.widget)) edit->selectAll();
    if (auto* box = qobject_cast<QComboBox*>(b.widget); box && box->lineEdit())
      box->lineEdit()->selectAll();
    return;
  }
}

// A dialog unit is a quarter of the average character width and an eighth of the line height. An
// average width of 7 px gives 1.75 px per x unit, while a width of 5 would give 1.25 and is raised
// to 1.5.
QPointF TemplateDialog::UnitScale(const QFont& font) {
  const QFontMetricsF metrics(font);
  return {std::max(kMinUnitX, metrics.averageCharWidth() / 4.0),
          std::max(kMinUnitY, metrics.height() / 8.0)};
}

bool TemplateDialog::Run() {
  // The copy taken before exec lets a cancel undo every change that the controls and rules made
  // while the dialog was open.
  const DialogValues before = values_;
  const bool ok = exec() == QDialog::Accepted;
  if (!ok) values_ = before;
  return ok;
}

void TemplateDialog::Build() {
  // bound_ keeps template order, which SetBuddies and FocusFirstControl rely on.
  for (const ControlTemplate& c : dialog_.controls) {
    QWidget* widget = Create(c);
    widget->setObjectName(QString::number(c.id));
    Place(widget, c);
    bound_.push_back({&c, widget});
  }
  // Panels lie under the controls whatever their place in the template,
  // one panel over another in template order.
  for (auto b = bound_.rbegin(); b != bound_.rend(); ++b)
    if (b->control->kind == ControlKind::Frame) b->widget->lower();
  SetBuddies();
}

// How each kind of control is made.
struct TemplateDialog::KindRow {
  ControlKind kind;
  QWidget* (TemplateDialog::*create)(const ControlTemplate&);
};

const TemplateDialog::KindRow TemplateDialog::kKinds[] = {
    {ControlKind::Static, &TemplateDialog::CreateLabel},
    {ControlKind::Text, &TemplateDialog::CreateField},
    {ControlKind::Number, &TemplateDialog::CreateField},
    {ControlKind::OptionalNumber, &TemplateDialog::CreateField},
    {ControlKind::Check, &TemplateDialog::CreateSwitch},
    {ControlKind::Radio, &TemplateDialog::CreateSwitch},
    {ControlKind::Combo, &TemplateDialog::CreateCombo},
    {ControlKind::List, &TemplateDialog::CreateList},
    {ControlKind::DropList, &TemplateDialog::CreateDropList},
    {ControlKind::Button, &TemplateDialog::CreateButton},
    {ControlKind::Frame, &TemplateDialog::CreatePanel},
    {ControlKind::ColorButton, &TemplateDialog::CreateColorButton},
    {ControlKind::ImageNameButton, &TemplateDialog::CreateImageName},
    {ControlKind::Bitmap, &TemplateDialog::CreateBitmap},
};

QWidget* TemplateDialog::Create(const ControlTemplate& c) {
  // The kind is found by a linear scan of kKinds.
  for (const KindRow& row : kKinds)
    if (row.kind == c.kind) return (this->*row.create)(c);
  // An unlisted kind still gets a placeholder widget, so bound_ stays one-to-one with the
  // controls.
  return new QWidget(this);
}

QWidget* TemplateDialog::CreateLabel(const ControlTemplate& c) {
  auto* label = new QLabel(FromUtf8(c.label), this);
  label->setTextFormat(Qt::PlainText);
  // The label wraps only when it is at least two text lines tall.
  label->setWordWrap(c.height * scale_.y() >= 2 * fontMetrics().height());
  return label;
}

QWidget* TemplateDialog::CreatePanel(const ControlTemplate& c) {
  return new GreyPanel(c.sunken ? GreyPanel::Bevel::Sunken : GreyPanel::Bevel::Raised, this);
}

QWidget* TemplateDialog::CreateField(const ControlTemplate& c) {
  auto* edit = new QLineEdit(this);
  // The capacity rule is enforced while typing: capacity 10 allows 9 characters.
  if (c.capacity > 0) edit->setMaxLength(c.capacity - 1);
  const ControlId id = c.id;
  const int capacity = c.capacity;
  const bool characters = c.holds_characters;
  // textEdited fires only for user edits, not for setText in Refresh, so refreshing never writes
  // back into the values.
  connect(edit, &QLineEdit::textEdited, this, [this, id, capacity, characters](const QString& t) {
    if (characters)
      values_.SetCharacters(id, ToCharacters(t, capacity));
    else
      values_.SetText(id, ToCp1250(t, capacity));
    Changed(id);
  });
  // Fields checked against a range take their characters untranslated.
  if (c.kind == ControlKind::Text) {
    // Keys in text fields go through eventFilter to FieldKey, which applies the typing hooks.
    edit->installEventFilter(this);
    text_fields_[edit] = &c;
  }
  return edit;
}

// Radio buttons are not left to Qt's exclusivity, which would tie every
// button of the dialog together: the template's groups decide.
QWidget* TemplateDialog::CreateSwitch(const ControlTemplate& c) {
  const ControlId id = c.id;
  if (c.kind == ControlKind::Radio) {
    auto* radio = new QRadioButton(FromUtf8(c.label), this);
    radio->setAutoExclusive(false);
    connect(radio, &QRadioButton::clicked, this, [this, id] {
      // The group rule runs on values_, and the refresh in Changed then shows the result on every
      // button.
      SelectRadio(dialog_, values_, id);
      Changed(id);
    });
    return radio;
  }
  auto* check = new QCheckBox(FromUtf8(c.label), this);
  connect(check, &QCheckBox::clicked, this, [this, id](bool on) {
    values_.SetChecked(id, on);
    Changed(id);
  });
  return check;
}

QWidget* TemplateDialog::CreateCombo(const ControlTemplate& c) {
  auto* box = new QComboBox(this);
  box->setEditable(true);
  // NoInsert keeps typed text out of the choices, so the rows stay as Refresh set them.
  box->setInsertPolicy(QComboBox::NoInsert);
  if (c.capacity > 0) box->lineEdit()->setMaxLength(c.capacity - 1);
  const ControlId id = c.id;
  const int capacity = c.capacity;
  connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, id, capacity](const QString& t) {
    values_.SetText(id, ToCp1250(t, capacity));
    Changed(id);
  });
  // Choosing a row sets both its text and its index.
  connect(box, &QComboBox::activated, this, [this, box, id, capacity](int index) {
    values_.SetText(id, ToCp1250(box->itemText(index), capacity));
    values_[id].selected = index;
    Changed(id);
  });
  // The editable part gets the same key filtering as a text field.
  box->lineEdit()->installEventFilter(this);
  text_fields_[box->lineEdit()] = &c;
  return box;
}

// A chosen row is the list's value and its text.
QWidget* TemplateDialog::CreateList(const ControlTemplate& c) {
  auto* list = new QListWidget(this);
  const ControlId id = c.id;
  connect(list, &QListWidget::currentRowChanged, this, [this, list, id](int row) {
    // The clear and setCurrentRow calls in Refresh also fire currentRowChanged; refreshing_ drops
    // those, so only user choices reach values_.
    if (refreshing_) return;
    values_[id].selected = row;
    // Row -1, meaning no selection, clears the text; a chosen row's text is taken with no capacity
    // limit.
    values_.SetText(id, row < 0 ? std::string() : ToCp1250(list->item(row)->text(), 0));
    Changed(id);
  });
  return list;
}

QWidget* TemplateDialog::CreateDropList(const ControlTemplate& c) {
  auto* box = new QComboBox(this);
  const ControlId id = c.id;
  // activated fires only on a user choice, so setCurrentIndex in Refresh does not echo back.
  connect(box, &QComboBox::activated, this, [this, box, id](int index) {
    values_[id].selected = index;
    values_.SetText(id, ToCp1250(box->itemText(index), 0));
    Changed(id);
  });
  return box;
}

// Drawn at its own size from the top left corner, never stretched.
QWidget* TemplateDialog::CreateBitmap(const ControlTemplate& c) {
  auto* label = new QLabel(this);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (const DialogBitmap* bitmap = FindDialogBitmap(c.bitmap)) label->setPixmap(PictureOf(*bitmap));
  return label;
}

QWidget* TemplateDialog::CreateButton(const ControlTemplate& c) {
  auto* button = new QPushButton(FromUtf8(c.label), this);
  const ControlId id = c.id;
  // OK is the default button, so Enter also goes through the overridden accept and its checks.
  if (id == kIdOk) {
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &TemplateDialog::accept);
  } else if (id == kIdCancel) {
    connect(button, &QPushButton::clicked, this, &TemplateDialog::reject);
  } else {
    // Every other button runs the template's on_click rule through Clicked.
    connect(button, &QPushButton::clicked, this, [this, id] { Clicked(id); });
  }
  return button;
}

// Left: the rule opens the picker; right: no colour, the default shows.
QWidget* TemplateDialog::CreateColorButton(const ControlTemplate& c) {
  auto* swatch = new ColorSwatch(this);
  const ControlId id = c.id;
  swatch->on_press = [this, id](Qt::MouseButton button) {
    // Clicked returns void, so returning its call just ends the handler.
    if (button == Qt::LeftButton) return Clicked(id);
    if (button != Qt::RightButton) return;
    // A right click clears the value and then runs the change rule, as an edit would.
    ClearByRightClick(values_[id]);
    Changed(id);
  };
  return swatch;
}

// Left: the rule chooses a picture; right: the name is cleared.
QWidget* TemplateDialog::CreateImageName(const ControlTemplate& c) {
  auto* field = new ImageNameField(this);
  const ControlId id = c.id;
  field->on_press = [this, id](Qt::MouseButton button) {
    if (button == Qt::LeftButton) return Clicked(id);
    if (button != Qt::RightButton) return;
    ClearByRightClick(values_[id]);
    Changed(id);
  };
  return field;
}

// Dialog units to pixels. Controls that hold one line of text keep at least
// their natural height, centred on the template's rectangle.
void TemplateDialog::Place(QWidget* widget, const ControlTemplate& c) {
  // Template coordinates are dialog units: at a scale of 1.75 × 2, x 10 and width 40 become 17.5
  // px and 70 px before rounding.
  QRectF r(c.x * scale_.x(), c.y * scale_.y(), c.width * scale_.x(), c.height * scale_.y());
  const bool combo = c.kind == ControlKind::Combo || c.kind == ControlKind::DropList;
  const bool one_line =
      IsField(c.kind) || c.kind == ControlKind::Check || c.kind == ControlKind::Radio || combo;
  if (combo) {
    // A combo's template height includes its drop-down list.
    r.setHeight(widget->sizeHint().height());
  } else if (one_line && r.height() < widget->minimumSizeHint().height()) {
    const double natural = widget->minimumSizeHint().height();
    // Grows the rectangle equally at top and bottom: height 10 with a natural height of 20 moves
    // the top up 5 and the bottom down 5.
    r.adjust(0, (r.height() - natural) / 2, 0, (natural - r.height()) / 2);
  }
  widget->setGeometry(r.toRect());
}

// A label's "&" letter moves the focus to the next field of the template.
void TemplateDialog::SetBuddies() {
  for (std::size_t i = 0; i < bound_.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(bound_[i].widget);
    if (!label) continue;
    QWidget* buddy = nullptr;
    // The buddy is the next focus-taking control after the label in template order, even past
    // other labels.
    for (std::size_t k = i + 1; k < bound_.size() && !buddy; ++k)
      if (TakesFocus(bound_[k].control->kind)) buddy = bound_[k].widget;
    if (buddy)
      label->setBuddy(buddy);
    else
      label->setText(WithoutMnemonic(label->text()));
  }
}

void TemplateDialog::Refresh() {
  // refreshing_ lets the list handler ignore the signals that Refresh itself causes.
  refreshing_ = true;
  for (const Bound& b : bound_) RefreshOne(b);
  refreshing_ = false;
}

void TemplateDialog::RefreshOne(const Bound& b) {
  const ControlTemplate& c = *b.control;
  const ControlValue* found = values_.Find(c.id);
  // A control without a value shows a default ControlValue.
  const ControlValue v = found ? *found : ControlValue{};
  b.widget->setEnabled(v.enabled);
  if (auto* edit = qobject_cast<QLineEdit*>(b.widget)) {
    SetText(edit, c.holds_characters ? FromCharacters(v.characters) : FromCp1250(v.text));
  } else if (c.kind == ControlKind::Check || c.kind == ControlKind::Radio) {
    // Check boxes and radio buttons are both QAbstractButtons; setChecked does not emit clicked,
    // so no rule runs.
    static_cast<QAbstractButton*>(b.widget)->setChecked(v.checked);
  } else if (auto* box = qobject_cast<QComboBox*>(b.widget)) {
    const QStringList rows = RowsOf(c, v);
    // Rows are rebuilt only when they differ, so a refresh does not clear the current item each
    // time.
    if (ItemsOf(*box) != rows) {
      box->clear();
      box->addItems(rows);
    }
    // An editable combo shows the values' text, while a drop list shows its row by index.
    if (box->lineEdit())
      SetText(box->lineEdit(), FromCp1250(v.text));
    else
      box->setCurrentIndex(v.selected);
  } else if (auto* list = qobject_cast<QListWidget*>(b.widget)) {
    const QStringList rows = RowsOf(c, v);
    if (ItemsOf(*list) != rows) {
      list->clear();
      list->addItems(rows);
    }
    list->setCurrentRow(v.selected);
  } else if (auto* swatch = dynamic_cast<ColorSwatch*>(b.widget)) {
    swatch->Show(FaceOf(v));
  } else if (auto* field = dynamic_cast<ImageNameField*>(b.widget)) {
    field->Show(FromCp1250(ImageNameShown(v)));
  }
}

void TemplateDialog::Changed(ControlId id) {
  // The rule sees the values after the widget's change and before any widget is redrawn.
  if (dialog_.on_change) dialog_.on_change(values_, id);
  Refresh();
}

void TemplateDialog::Clicked(ControlId id) {
  if (dialog_.on_click) dialog_.on_click(values_, id, platform_);
  Refresh();
  // A focus that the rule asked for is applied after the refresh, with a field's text selected.
  const std::optional<ControlId> focus = values_.TakeFocusRequest();
  if (QWidget* widget = focus ? WidgetOf(*focus) : nullptr) {
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
  }
}

QWidget* TemplateDialog::WidgetOf(ControlId id) const {
  for (const Bound& b : bound_)
    if (b.control->id == id) return b.widget;
  return nullptr;
}

// Shows the message, then focuses the failing field, or else the widget already focused, selecting
// a field's text so that retyping replaces it.
void TemplateDialog::Refuse(const std::string& message, QWidget* field) {
  platform_.ShowMessage(MessageIcon::Exclamation, MessageButtons::Ok, kValidatorCaption, message);
  QWidget* widget = field ? field : focusWidget();
  if (!widget) return;
  widget->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
  auto field = text_fields_.find(watched);
  // Only registered text fields are filtered; every other object goes to QDialog.
  if (field == text_fields_.end()) return QDialog::eventFilter(watched, event);
  auto* edit = static_cast<QLineEdit*>(watched);
  // Returning FieldKey's result lets Qt handle the keys that the hooks leave alone.
  if (event->type() == QEvent::KeyPress)
    return FieldKey(edit, *field->second, static_cast<const QKeyEvent&>(*event));
  if (event->type() == QEvent::ContextMenu && hooks_.context_menu) {
    // The hook is told whether Shift was held, and Qt's own context menu is suppressed.
    hooks_.context_menu(static_cast<QContextMenuEvent*>(event)->modifiers() & Qt::ShiftModifier);
    return true;
  }
  return false;
}

bool TemplateDialog::FieldKey(QLineEdit* edit, const ControlTemplate& c, const QKeyEvent& key) {
  if (c.holds_characters) return CharacterFieldKey(edit, c, key);
  // Shift+Insert pastes through the hook and always consumes the key, even when the clipboard
  // holds no text.
  const bool shift_insert = key.key() == Qt::Key_Insert && key.modifiers() == Qt::ShiftModifier;
  if (shift_insert && hooks_.pasted) {
    if (auto clipboard = platform_.GetClipboardText()) {
      EditFieldState field = FieldState(edit, c);
      hooks_.pasted(field, Utf8ToCp1250WithReferences(*clipboard));  // fields hold cp1250
      ApplyField(edit, c.id, field);
    }
    return true;
  }
  const QString text = key.text();
  // A printable character without Ctrl or Alt; DEL and control characters go on to Qt.
  const bool typed = text.size() >= 1 && text.front() >= ' ' && text.front() != QChar(0x7F) &&
                     !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (!typed || !hooks_.typed) return false;
  const std::string cp1250 = Utf8ToCp1250WithReferences(text.toStdString());
  EditFieldState field = FieldState(edit, c);
  // A single byte is a cp1250 character. The key is consumed even when the hook refuses it, in
  // which case the field stays as it was.
  if (cp1250.size() == 1) {
    if (hooks_.typed(field, cp1250.front(), key.modifiers() & Qt::KeypadModifier))
      ApplyField(edit, c.id, field);
    return true;
  }
  // A character without a cp1250 form arrives as its reference text.
  if (!hooks_.pasted) return false;
  // The reference text goes in as a paste at the cursor.
  hooks_.pasted(field, cp1250);
  ApplyField(edit, c.id, field);
  return true;
}

// A field that holds characters takes pasted and typed text as Qt edits it;
// only a typed character with a cp1250 form goes through the keyboard
// translation first, on its own (such a field does not wrap).
bool TemplateDialog::CharacterFieldKey(QLineEdit* edit, const ControlTemplate& c,
                                       const QKeyEvent& key) {
  const QString text = key.text();
  // Only a single UTF-16 unit counts, so a character outside the BMP, which takes two units, is
  // left to Qt.
  const bool typed = text.size() == 1 && text.front() >= ' ' && text.front() != QChar(0x7F) &&
                     !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (!typed || !hooks_.typed) return false;
  const std::optional<std::string> cp1250 = Utf8ToCp1250(text.toStdString());
  // A character without a one-byte cp1250 form is left to Qt's ordinary insertion.
  if (!cp1250 || cp1250->size() != 1) return false;
  EditFieldState translated;
  // An empty state with room for one byte asks the hook only what the key becomes, not how it fits
  // the field.
  translated.capacity = 1;
  if (hooks_.typed(translated, cp1250->front(), key.modifiers() & Qt::KeypadModifier)) {
    // The translated text is inserted at the cursor, with Qt applying the field's maximum length,
    // and then the whole field is read back.
    edit->insert(FromCp1250(translated.text));
    values_.SetCharacters(c.id, ToCharacters(edit->text(), c.capacity));
    Changed(c.id);
  }
  return true;
}

// The field's text is the values' text, shown one character per byte, so
// widget positions are byte positions.
EditFieldState TemplateDialog::FieldState(const QLineEdit* edit, const ControlTemplate& c) const {
  EditFieldState field;
  field.text = values_.Text(c.id);
  // Positions are clamped to the byte size: a cursor at 12 in a 10-byte text gives 10.
  const std::size_t size = field.text.size();
  const bool selected = edit->hasSelectedText();
  field.sel_start =
      std::min<std::size_t>(selected ? edit->selectionStart() : edit->cursorPosition(), size);
  field.sel_end =
      std::min<std::size_t>(selected ? edit->selectionEnd() : edit->cursorPosition(), size);
  // The capacity here excludes the terminating byte: a template capacity of 10 gives 9.
  if (c.capacity > 0) field.capacity = std::size_t(c.capacity - 1);
  return field;
}

void TemplateDialog::ApplyField(QLineEdit* edit, ControlId id, const EditFieldState& field) {
  values_.SetText(id, field.text);
  Changed(id);
  // Refresh has already rewritten the text, so the cursor is then put at the end of the hook's
  // selection.
  edit->setCursorPosition(int(field.sel_end));
}

void TemplateDialog::accept() {
  // A disabled OK also blocks Enter and the accept call.
  if (!values_.Enabled(kIdOk)) return;
  // The range check runs before on_ok, and its refusal focuses the failing control.
  if (auto refusal = CheckRanges(dialog_, values_))
    return Refuse(refusal->message, WidgetOf(refusal->id));
  if (dialog_.on_ok)
    if (auto message = dialog_.on_ok(values_)) return Refuse(*message, nullptr);
  QDialog::accept();
}

}  // namespace vix
