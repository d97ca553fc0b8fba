// Edit fields and spin edits on Qt's own line edit and spin box.
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QWheelEvent>
#include <climits>

#include "platform/qt/line_edit.h"
#include "platform/qt/native_peer.h"
#include "platform/vcl/spin.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"

namespace {
// Text that enters a field other than by a typed key (pasted, or put back by an undo) in the field's
// case, as ES_UPPERCASE and ES_LOWERCASE convert whatever the edit control receives.
class FieldValidator : public AnsiValidator {
 public:
  FieldValidator(TEdit* edit, QObject* parent) : AnsiValidator(parent), edit_(edit) {}
  State validate(QString& input, int& pos) const override {
    AnsiValidator::validate(input, pos);
    if (edit_->CharCase() == ecNormal) return Acceptable;
    std::string a = FromQ(input);
    QString cased = ToQ(edit_->CharCase() == ecUpperCase ? AnsiUpperCase(a) : AnsiLowerCase(a));
    if (cased != input) input = cased;
    return Acceptable;
  }
 private:
  TEdit* edit_;
};

class EditWidget : public NativeWidget<QLineEdit> {
 public:
  explicit EditWidget(TEdit* edit) : NativeWidget<QLineEdit>(edit), edit_(edit) { MakeWindowsLineEdit(this, false); }
 protected:
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (!peer_events::ContextMenu(edit_, e)) e->ignore();
  }
  void Entered(Qt::FocusReason reason) override {
    if (edit_->AutoSelect && reason != Qt::MouseFocusReason) selectAll();
  }
  // Windows converts a typed character in the edit control itself (ES_UPPERCASE, ES_LOWERCASE),
  // by the ANSI rules: the key goes on with its text in the field's case. Converted before it
  // arrives, the typed text leaves the undo buffer as it is.
  void keyPressEvent(QKeyEvent* e) override {
    if (peer_events::KeyPress(edit_, e) || EditControlKey(this, e)) return;
    QString cased = Cased(e->text());
    if (cased == e->text()) return QLineEdit::keyPressEvent(e);
    QKeyEvent copy(e->type(), e->key(), e->modifiers(), cased, e->isAutoRepeat(), ushort(e->count()));
    QLineEdit::keyPressEvent(&copy);
    e->setAccepted(copy.isAccepted());
  }
 private:
  QString Cased(const QString& text) const {
    if (edit_->CharCase() == ecNormal || text.isEmpty()) return text;
    std::string ansiText = FromQ(text);
    if (ToQ(ansiText) != text) return text;  // not a Windows-1252 text: the validator decides
    return ToQ(edit_->CharCase() == ecUpperCase ? AnsiUpperCase(ansiText) : AnsiLowerCase(ansiText));
  }
  TEdit* edit_;
};

// The spin edit's arrows and its Up and Down keys step the control's value; the text is the control's.
class SpinWidget : public NativeWidget<QSpinBox> {
 public:
  explicit SpinWidget(TSpinEdit* spin) : NativeWidget<QSpinBox>(spin), spin_(spin) {
    setRange(INT_MIN, INT_MAX);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    MakeWindowsLineEdit(lineEdit(), true);
  }
  QLineEdit* edit() const { return lineEdit(); }
  void stepBy(int steps) override {
    Application->Guarded([&] { spin_->Step(steps); });
  }
  QValidator::State validate(QString& input, int&) const override {
    for (QChar c : input)
      if (!c.isDigit() && c != QChar('+') && c != QChar('-')) return QValidator::Invalid;
    return QValidator::Acceptable;
  }
  int valueFromText(const QString& text) const override {
    return int(StrToIntDef(FromQ(text), spin_->MinValue()));
  }
  // Qt rewrites the field from its own value at times (focus out, show); the text stays the control's.
  QString textFromValue(int) const override { return ToQ(spin_->Text()); }

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  // Only the arrows and the Up and Down keys step; PageUp and PageDown do nothing in the field, as
  // in an edit control, and the mouse wheel changes no value it passes over.
  void keyPressEvent(QKeyEvent* e) override {
    if (peer_events::KeyPress(spin_, e)) return;
    if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown || EditControlKey(lineEdit(), e)) return;
    QSpinBox::keyPressEvent(e);
  }
  void wheelEvent(QWheelEvent* e) override { e->ignore(); }
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (!peer_events::ContextMenu(spin_, e)) e->ignore();
  }
  void Entered(Qt::FocusReason reason) override {
    if (spin_->AutoSelect && reason != Qt::MouseFocusReason) selectAll();
  }

 private:
  TSpinEdit* spin_;
};

// What both fields share: the text goes to the control as it changes.
class QtLineEditPeer : public NativePeer, public EditPeer {
 public:
  QtLineEditPeer(TEdit* edit, QWidget* widget, QLineEdit* line) : NativePeer(edit, widget), line_(line) {
    widget->setFocusPolicy(edit->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(line_, &QLineEdit::textChanged, [this, edit](const QString& text) {
      if (!syncing_) Application->Guarded([&] { edit->UserEdited(FromQ(text)); });
    });
  }
  void SetText(const std::string& text) override {
    QString q = ToQ(text);
    if (line_->text() == q) return;
    syncing_ = true;
    line_->setText(q);
    syncing_ = false;
  }
  void SetMaxLength(int maxLength) override { line_->setMaxLength(maxLength > 0 ? maxLength : 32767); }
  void SetReadOnly(bool readOnly) override { line_->setReadOnly(readOnly); }
  int SelStart() const override { return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition(); }
  int SelLength() const override { return line_->hasSelectedText() ? int(line_->selectedText().size()) : 0; }
  void SetSelection(int start, int length) override {
    if (length > 0) line_->setSelection(start, length);
    else line_->setCursorPosition(start);
  }

 protected:
  QLineEdit* line_;
  bool syncing_ = false;
};

class QtEditPeer : public QtLineEditPeer {
 public:
  explicit QtEditPeer(TEdit* edit) : QtEditPeer(edit, new EditWidget(edit)) {}
 private:
  QtEditPeer(TEdit* edit, EditWidget* w) : QtLineEditPeer(edit, w, w) {
    w->setValidator(new FieldValidator(edit, w));
  }
};

class QtSpinEditPeer : public QtLineEditPeer {
 public:
  explicit QtSpinEditPeer(TSpinEdit* spin) : QtSpinEditPeer(spin, new SpinWidget(spin)) {}
  void SetReadOnly(bool readOnly) override { static_cast<QSpinBox*>(widget_.data())->setReadOnly(readOnly); }
 private:
  QtSpinEditPeer(TSpinEdit* spin, SpinWidget* w) : QtLineEditPeer(spin, w, w->edit()) {}
};
}  // namespace

std::unique_ptr<EditPeer> CreateEditPeer(TEdit* edit) { return std::make_unique<QtEditPeer>(edit); }

std::unique_ptr<EditPeer> CreateSpinEditPeer(TSpinEdit* spin) { return std::make_unique<QtSpinEditPeer>(spin); }
