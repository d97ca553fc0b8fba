// The mouse wheel passing over a combo box or a spin field changes nothing in it, in every window
// of the editor: Windows 3.1 had no wheel, and a notch must not change what a wizard inserts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <functional>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/vcl/spin.h"
#include "platform/vcl/stdctrls.h"
#include "tests/support/gui.h"

namespace {
void EachControl(TWinControl* parent, const std::function<void(TControl*)>& f) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    f(c);
    if (auto* wc = dynamic_cast<TWinControl*>(c)) EachControl(wc, f);
  }
}

// Notches up and down over the middle of the control. The widget set hands a notch over the edit
// part on to the control's own widget, which a test's event reaches only when sent there.
void Wheel(TControl* c) {
  c->HandleNeeded();
  QWidget* w = gui::WidgetOf(c);
  QPoint middle(w->width() / 2, w->height() / 2);
  for (QWidget* target : {w->childAt(middle), w}) {
    if (!target) continue;
    QPoint at = target->mapFrom(w, middle);
    for (int delta : {-120, -120, 120, 120, 120}) {
      QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(target, &e);
    }
  }
  gui::Pump();
}
}  // namespace

TEST(Wheel, ChangesNoComboBoxOrSpinFieldOfAnyWindow) {
  gui::UseTestProgramDir();
  gui::WriteFile(gui::QuinvelIniHost(),
                 "[Main]\r\nShowTips=0\r\n[OftenUsedDirs]\r\nCount=2\r\nItem1=C:\\DOS\r\nItem2=C:\\TEMP\r\n");
  CreateQuinvelWindows();
  Form1->Show();
  gui::Pump();
  int checked = 0;
  for (int i = 0; i < Application->ComponentCount(); ++i) {
    auto* form = dynamic_cast<TForm*>(Application->Components(i));
    if (!form) continue;
    EachControl(form, [&](TControl* c) {
      auto* combo = dynamic_cast<TComboBox*>(c);
      auto* spin = dynamic_cast<TSpinEdit*>(c);
      if (!combo && !spin) return;
      std::string before = c->Text();
      int index = combo ? combo->ItemIndex() : 0;
      Wheel(c);
      EXPECT_EQ(c->Text(), before) << form->Name() << "." << c->Name();
      if (combo) {
        EXPECT_EQ(combo->ItemIndex(), index) << form->Name() << "." << c->Name();
      }
      ++checked;
    });
  }
  EXPECT_GE(checked, 14);  // the frequent-commands wizard's twelve paths and CHOICE's two fields
}
