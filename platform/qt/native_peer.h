#pragma once
// Native Qt widgets behind the standard controls: their input reaches the control in Windows order.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>
#include <utility>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"

// The class library enters and exits a control when the focus moves between the controls of a
// window. Qt also takes the focus away while the window is inactive or a popup is open and gives it
// back afterwards; those moves enter nothing. A window shown again enters its focused control anew.
class FocusTracker {
 public:
  bool In(Qt::FocusReason reason) {
    bool passing = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    bool enter = !(passing && suspended_);
    suspended_ = false;
    return enter;
  }
  bool Out(Qt::FocusReason reason) {
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
      suspended_ = true;
      return false;
    }
    return true;
  }
  void Shown() { suspended_ = false; }

 private:
  bool suspended_ = false;
};

// A Qt widget class W made to deliver keys, focus and mouse presence to its control.
template <class W>
class NativeWidget : public W {
 public:
  template <class... Args>
  explicit NativeWidget(TControl* control, Args&&... args) : W(std::forward<Args>(args)...), control_(control) {}

 protected:
  // Runs after the control was entered, with Qt's reason.
  virtual void Entered(Qt::FocusReason reason) {}

  void keyPressEvent(QKeyEvent* e) override {
    if (!peer_events::KeyPress(control_, e)) W::keyPressEvent(e);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    peer_events::KeyRelease(control_, e);
    W::keyReleaseEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    W::focusInEvent(e);
    if (!focus_.In(e->reason())) return;
    peer_events::FocusIn(control_);
    Entered(e->reason());
  }
  void focusOutEvent(QFocusEvent* e) override {
    W::focusOutEvent(e);
    if (focus_.Out(e->reason())) peer_events::FocusOut(control_);
  }
  void showEvent(QShowEvent* e) override {
    W::showEvent(e);
    focus_.Shown();
  }
  void enterEvent(QEnterEvent* e) override {
    W::enterEvent(e);
    peer_events::Enter(control_);
  }
  void leaveEvent(QEvent* e) override {
    W::leaveEvent(e);
    peer_events::Leave(control_);
  }

  TControl* control_;

 private:
  FocusTracker focus_;
};

// The common part of the native controls' peers. The font colour is the text colour of an enabled
// control only; a disabled one shows its text grey, as Windows does.
class NativePeer : public QtControlPeer {
 public:
  using QtControlPeer::QtControlPeer;
  void SetFont(const TFont& font) override {
    QtControlPeer::SetFont(font);
    QPalette pal = widget_->palette();
    QColor grey = ToQColor(clGrayText);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      pal.setColor(QPalette::Disabled, role, grey);
    widget_->setPalette(pal);
  }
};

// Typed or pasted characters that Windows-1252 lacks become what the platform's conversion makes of
// them, so the field shows what the program will read.
class AnsiValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    QString fixed = ToQ(FromQ(input));
    if (fixed != input) {
      input = fixed;
      pos = std::min(pos, int(input.size()));
    }
    return Acceptable;
  }
};
