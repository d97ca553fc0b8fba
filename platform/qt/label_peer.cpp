// The label paints itself; its accelerator reaches it through its form.
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/canvas_peer.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls_label.h"

namespace {
// Each paint event wraps a QPainter in a canvas that lives only for that event and has the TLabel
// draw through it; the peer at the end ties this widget to its control.
class LabelWidget : public MouseWidget<> {
 public:
  explicit LabelWidget(TLabel* label) : MouseWidget(label), label_(label) {
    // Qt fills in no background first, so pixels PaintTo leaves alone show the parent.
    setAttribute(Qt::WA_NoSystemBackground, true);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    CanvasPeer peer(&painter);
    // Declared last, the canvas is destroyed before the peer and painter it draws through.
    TCanvas canvas;
    canvas.SetPeer(&peer);
    Application->Guarded([&] { label_->PaintTo(canvas); });
  }

 private:
  TLabel* label_;
};

class QtLabelPeer : public QtControlPeer {
 public:
  explicit QtLabelPeer(TLabel* label) : QtControlPeer(label, new LabelWidget(label)) {}
};
}  // namespace

std::unique_ptr<ControlPeer> CreateLabelPeer(TLabel* label) { return std::make_unique<QtLabelPeer>(label); }
