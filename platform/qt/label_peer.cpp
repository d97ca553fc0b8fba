// The label paints itself; its peer adds the accelerator: Alt and the letter after '&' anywhere in
// the window hand the focus to the label's FocusControl.
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include "platform/qt/canvas_peer.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls_label.h"

namespace {
class LabelWidget : public MouseWidget<> {
 public:
  explicit LabelWidget(TLabel* label) : MouseWidget(label), label_(label) {
    setAttribute(Qt::WA_NoSystemBackground, true);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    CanvasPeer peer(&painter);
    TCanvas canvas;
    canvas.SetPeer(&peer);
    Application->Guarded([&] { label_->PaintTo(canvas); });
  }

 private:
  TLabel* label_;
};

class QtLabelPeer : public QtControlPeer {
 public:
  explicit QtLabelPeer(TLabel* label) : QtControlPeer(label, new LabelWidget(label)), label_(label) {
    shortcut_ = new QShortcut(widget_);
    shortcut_->setContext(Qt::WindowShortcut);
    // Two controls with the same accelerator take turns, as in a Windows dialog.
    auto accelerate = [label] { Application->Guarded([label] { LabelAccelerator(label); }); };
    QObject::connect(shortcut_, &QShortcut::activated, accelerate);
    QObject::connect(shortcut_, &QShortcut::activatedAmbiguously, accelerate);
  }
  void SetText(const std::string& text) override {
    QtControlPeer::SetText(text);
    shortcut_->setKey(label_->ShowAccelChar ? QKeySequence::mnemonic(ToQ(text)) : QKeySequence());
  }

 private:
  TLabel* label_;
  QShortcut* shortcut_;
};
}  // namespace

std::unique_ptr<ControlPeer> CreateLabelPeer(TLabel* label) { return std::make_unique<QtLabelPeer>(label); }
