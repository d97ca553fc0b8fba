// Check boxes and radio buttons on Qt's own widgets. The control owns the state: a click only
// tells the control, which then sets the state it chose back on the widget.
#include <QCheckBox>
#include <QRadioButton>

#include "platform/qt/native_peer.h"
#include "platform/vcl/stdctrls_button.h"

namespace {
template <class W>
class StateWidget : public NativeWidget<W> {
 public:
  explicit StateWidget(TButtonControl* control) : NativeWidget<W>(control) {}
 protected:
  void nextCheckState() override {}
};

class QtCheckPeer : public NativePeer, public CheckPeer {
 public:
  QtCheckPeer(TButtonControl* control, QAbstractButton* button) : NativePeer(control, button) {
    button->setCheckable(true);
    button->setAutoExclusive(false);
    button->setFocusPolicy(control->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(button, &QAbstractButton::clicked, [control] {
      Application->Guarded([control] { control->UserClicked(); });
    });
  }
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget_.data()); }

  void SetText(const std::string& text) override {
    NativePeer::SetText(text);
    button()->setText(ToQ(text));
    button()->setShortcut(QKeySequence());  // the form handles the accelerator
  }
  // The box itself stays white, as Windows draws it.
  void SetColor(TColor color) override {
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, ToQColor(color));
    pal.setColor(QPalette::Button, ToQColor(color));
    widget_->setPalette(pal);
  }
  void SetState(int state) override {
    if (auto* box = qobject_cast<QCheckBox*>(button())) {
      if (state == cbGrayed) box->setTristate(true);
      box->setCheckState(state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    } else {
      button()->setChecked(state == cbChecked);
    }
  }
  void SetAlignment(TAlignment alignment) override {
    button()->setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
  }
};
}  // namespace

std::unique_ptr<CheckPeer> CreateCheckBoxPeer(TCheckBox* box) {
  return std::make_unique<QtCheckPeer>(box, new StateWidget<QCheckBox>(box));
}

std::unique_ptr<CheckPeer> CreateRadioButtonPeer(TRadioButton* button) {
  return std::make_unique<QtCheckPeer>(button, new StateWidget<QRadioButton>(button));
}
