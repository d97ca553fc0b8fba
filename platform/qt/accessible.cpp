// What screen readers read through the desktop's accessibility interface: the role and the name
// of every control. Qt's own widgets bring their interfaces; the controls that paint themselves
// get one here, with a role after their kind. Controls whose text is their content (edit fields,
// lists) or that show only a picture are named as Windows' accessibility names them: by the
// label that focuses them, their hint, or the caption of the control before them.
#include "platform/qt/accessible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/stdctrls_button.h"

namespace {
const char* kAutoName = "kodraneAutoName";

std::string HintText(const TControl* c) {
  const std::string& hint = c->Hint();
  return hint.substr(0, hint.find('|'));
}

bool ShowsContent(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w);
}

std::string LabelOf(TControl* c) {
  TWinControl* parent = c->Parent();
  for (int i = 0; parent && i < parent->ControlCount(); ++i)
    if (auto* label = dynamic_cast<TLabel*>(parent->Controls(i)))
      if (label->FocusControl() == c && !label->Caption().empty()) return StripHotkey(label->Caption());
  return "";
}

// The nearest control before c in its parent that shows a caption.
std::string CaptionBefore(TControl* c) {
  TWinControl* parent = c->Parent();
  if (!parent) return "";
  std::string found;
  for (int i = 0; i < parent->ControlCount() && parent->Controls(i) != c; ++i) {
    TControl* before = parent->Controls(i);
    bool captioned = dynamic_cast<TLabel*>(before) || dynamic_cast<TButtonControl*>(before);
    if (captioned && !before->Caption().empty()) found = StripHotkey(before->Caption());
  }
  return found;
}

std::string DerivedName(TControl* c, bool content) {
  for (const std::string& name : {c->AccessibleName(), LabelOf(c), HintText(c)})
    if (!name.empty()) return name;
  if (!content) return "";
  std::string before = CaptionBefore(c);
  if (!before.empty()) return before;
  TForm* form = nullptr;
  for (TControl* p = c; p && !form; p = p->Parent()) form = dynamic_cast<TForm*>(p);
  return form ? form->Caption() : std::string();
}

bool SelfPainted(const QWidget* w) { return w->metaObject() == &QWidget::staticMetaObject; }

QAccessible::Role RoleOf(TControl* c) {
  if (dynamic_cast<TLabel*>(c)) return QAccessible::StaticText;
  if (dynamic_cast<TBevel*>(c)) return QAccessible::Separator;
  if (dynamic_cast<TImage*>(c)) return QAccessible::Graphic;
  if (auto* win = dynamic_cast<TWinControl*>(c); win && win->ControlCount() > 0) return QAccessible::Pane;
  if (c->ActsOnClick()) return QAccessible::Button;
  return QAccessible::StaticText;
}

// A control that paints itself.
class PaintedAccessible : public QAccessibleWidget {
 public:
  PaintedAccessible(QWidget* w, TControl* c) : QAccessibleWidget(w), control_(c) {}
  // Asked each time: the handlers and children come after the widget.
  QAccessible::Role role() const override { return RoleOf(control_); }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    QString own = widget()->accessibleName();
    return own.isEmpty() ? ToQ(DerivedName(control_, false)) : own;
  }
  // A control without area (a component's stand-in of no size) is not there for the reader.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (widget()->width() <= 0 || widget()->height() <= 0) s.invisible = s.offscreen = true;
    return s;
  }
  QStringList actionNames() const override {
    return role() == QAccessible::Button ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && control_->ActsOnClick()) Application->Guarded([this] { control_->Click(); });
  }

 private:
  TControl* control_;
};

// Qt names a check box whatever its grouping; the class library groups radio buttons itself.
class RadioAccessible : public QAccessibleWidget {
 public:
  explicit RadioAccessible(QRadioButton* w) : QAccessibleWidget(w, QAccessible::RadioButton) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = static_cast<QAbstractButton*>(widget())->isChecked();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    QString own = widget()->accessibleName();
    return own.isEmpty() ? static_cast<QAbstractButton*>(widget())->text().remove(QLatin1Char('&')) : own;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) static_cast<QAbstractButton*>(widget())->click();
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  TControl* c = OwnControlOf(w);
  if (!c || dynamic_cast<TForm*>(c)) return nullptr;
  if (auto* radio = qobject_cast<QRadioButton*>(w)) return new RadioAccessible(radio);
  if (qobject_cast<QTabWidget*>(w)) return new QAccessibleWidget(w, QAccessible::Pane);
  if (SelfPainted(w)) return new PaintedAccessible(w, c);
  return nullptr;
}
}  // namespace

void NameControl(QWidget* w) {
  TControl* c = OwnControlOf(w);
  if (!c || SelfPainted(w)) return;
  bool content = ShowsContent(w);
  bool named = !w->accessibleName().isEmpty() && !w->property(kAutoName).toBool();
  auto* button = qobject_cast<QAbstractButton*>(w);
  if (named || (button && !button->text().isEmpty())) return;
  if (!content && !button) return;
  w->setAccessibleName(ToQ(DerivedName(c, content)));
  w->setProperty(kAutoName, true);
}

void NameControls(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>())
    NameControl(w);
}

void InstallAccessibility() { QAccessible::installFactory(Factory); }
