// The peer of controls that paint themselves and of plain containers: one widget that erases
// its background with the control's colour (windowed controls only) and then lets it paint.
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/qt/canvas_peer.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"

namespace {
class ControlWidget : public MouseWidget<> {
 public:
  explicit ControlWidget(TControl* control) : MouseWidget(control), control_(control) {
    // A control that is no TWinControl gets neither a background fill nor a focus policy, so what
    // lies beneath it stays visible where it paints nothing.
    windowed_ = dynamic_cast<TWinControl*>(control) != nullptr;
    // Qt must not erase the background itself, as paintEvent decides whether there is a fill.
    setAttribute(Qt::WA_NoSystemBackground, true);
    // TabStop is read once, here; StrongFocus takes the focus by Tab and by click.
    if (windowed_) setFocusPolicy(dynamic_cast<TWinControl*>(control)->TabStop() ? Qt::StrongFocus : Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (windowed_ && !opaque()) painter.fillRect(rect(), ToQColor(control_->Color()));
    // The canvas draws through this peer and painter, which live only for this one paint event; a
    // control must not keep the canvas afterwards.
    CanvasPeer peer(&painter);
    TCanvas canvas;
    canvas.SetPeer(&peer);
    Application->Guarded([&] { control_->PaintTo(canvas); });
  }
  void keyPressEvent(QKeyEvent* e) override {
    // A key the control doesn't take goes to QWidget, which ignores it so that Qt offers it to the
    // parent widget.
    if (!peer_events::KeyPress(control_, e)) QWidget::keyPressEvent(e);
  }
  void keyReleaseEvent(QKeyEvent* e) override { peer_events::KeyRelease(control_, e); }
  void focusInEvent(QFocusEvent* e) override {
    QWidget::focusInEvent(e);
    peer_events::FocusIn(control_);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QWidget::focusOutEvent(e);
    peer_events::FocusOut(control_);
  }

 private:
  // Looked up at each paint, so the property may be set at any time; unset, it reads as false.
  bool opaque() const { return property("kodraneOpaque").toBool(); }
  TControl* control_;
  bool windowed_;
};

class WidgetPeer : public QtControlPeer {
 public:
  explicit WidgetPeer(TControl* control) : QtControlPeer(control, new ControlWidget(control)) {}
};
}  // namespace

std::unique_ptr<ControlPeer> CreateWidgetPeer(TControl* control) {
  return std::make_unique<WidgetPeer>(control);
}

std::unique_ptr<ControlPeer> CreateContainerPeer(TWinControl* control) {
  return std::make_unique<WidgetPeer>(control);
}
