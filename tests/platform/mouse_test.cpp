// The mouse as the self-drawn controls and a form's client area meet it: buttons, double clicks,
// the mouse coming and going, and a context menu request that no popup menu answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <string>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tests/support/gui.h"

namespace {
class Mouse : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(Application);
    form->SetBounds(0, 0, 300, 200);
    panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 100, 50);
    label = new TLabel(form);
    label->SetParent(form);
    label->SetAutoSize(false);
    label->SetBounds(10, 100, 100, 20);
    label->SetCaption("Beschriftung");
    form->Show();
    gui::Pump(20);
  }
  void TearDown() override { delete form; }

  // The widget that receives the mouse for c: a form's client area, else the control's widget.
  static QWidget* MouseWidgetOf(TControl* c) {
    auto* peer = dynamic_cast<QtControlPeer*>(c->Peer());
    return peer ? peer->clientWidget() : nullptr;
  }
  // Every mouse event of c, in order: D down, U up, C click, 2 double click.
  void Record(TControl* c) {
    c->OnMouseDown = [this](TObject*, TMouseButton, TShiftState shift, int, int) {
      log += shift & ssDouble ? "D(2)" : "D";
    };
    c->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { log += "U"; };
    c->OnClick = [this](TObject*) { log += "C"; };
    c->OnDblClick = [this](TObject*) { log += "2"; };
  }
  TForm* form = nullptr;
  TPanel* panel = nullptr;
  TLabel* label = nullptr;
  std::string log;
};
}  // namespace

TEST_F(Mouse, EachSelfDrawnControlAndTheFormGetButtonsDoubleClicksAndPresence) {
  for (TControl* c : {static_cast<TControl*>(form), static_cast<TControl*>(panel), static_cast<TControl*>(label)}) {
    SCOPED_TRACE(c == form ? "form" : c == panel ? "panel" : "label");
    QWidget* w = MouseWidgetOf(c);
    ASSERT_NE(w, nullptr);
    Record(c);
    log.clear();
    QPoint p(5, 5);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(log, "DCU");

    log.clear();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    EXPECT_EQ(log, "2D(2)");

    // A release outside the control is no click.
    log.clear();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() + 10, 5));
    EXPECT_EQ(log, "DU");

    QPointF at(p);
    QEnterEvent enter(at, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &enter);
    EXPECT_EQ(MouseControl(), c);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
    EXPECT_EQ(MouseControl(), nullptr);

    QContextMenuEvent menu(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
    QApplication::sendEvent(w, &menu);
    EXPECT_FALSE(menu.isAccepted());
  }
}
